// Fitting the view to the device: the camera's size for the known phone screens, interface
// colliders as big as their rectangles, and components that remember a graphic's colour.
#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace platform {
class BoxCollider2D;
class Camera;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace platform

class UICanvasAdptiveCom : public platform::Component {
  public:
    platform::CanvasScaler* scaler = nullptr;
    platform::Camera* mainCamera = nullptr;

    // The camera size the table gives for a screen, or 0 where the scene's size stays.
    static float CameraSizeFor(int width, int height);
    // The size for any window: the table's for the phones it lists; for other shapes, at least
    // the scene's size and enough to show the width the scene shows at 9:16, so a tall window
    // still shows the whole factory across.
    static float FittedCameraSize(int width, int height, float sceneSize);
    void ResetScaler();
    void SetCamera(float value);

    void Awake() override;
    void Start() override;
    // A resized window is fitted again.
    void Update() override;

  private:
    float sceneSize_ = 0;
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

class SelfAdaption : public platform::Component {
  public:
    platform::RectTransform* _TagetRect = nullptr;
    platform::BoxCollider2D* _BoxCollider = nullptr;
    void Start() override;
};

class TKitBaseSprite : public platform::Component {
  public:
    platform::Color color;
    void Awake() override;
};

class TkitTextMesh : public platform::Component {
  public:
    platform::Color color;
    void Awake() override;
};
