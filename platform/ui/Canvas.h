// The root of an interface tree. Its rectangle always covers the screen, measured in reference
// units: with the scaler's reference resolution of 1080 x 1920 and "Expand", the whole
// reference rectangle fits the window and the longer side grows. An overlay canvas lies over
// the world in screen pixels; a camera canvas lies in the world in front of the camera,
// so it is sorted with the world's sprites by its sorting layer and its elements have world
// positions.
#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "render/Renderable.h"

namespace platform {

class Camera;
class GameObject;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScreenMatchMode { Expand, Shrink, MatchWidthOrHeight };

class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;
    float ScaleFactorFor(int screenW, int screenH) const;
    void Deserialize(FieldReader& fields) override;
};

class Canvas : public Component, public Renderable {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Camera* worldCamera = nullptr;  // for camera canvases; the main camera when unset
    float planeDistance = 10;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(std::string name);
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    float scaleFactor() const { return scaleFactor_; }
    // Reference units of the canvas rectangle.
    Vec2 size() const;
    // Canvas world units to screen pixels (y up).
    Affine2D WorldToPixels() const;
    // Screen pixels to canvas world units.
    Vec2 ScreenToWorld(Vec2 screen) const;

    // Fits the canvas to the screen and the camera; done before drawing and pointer handling.
    void UpdatePlacement();

    // The topmost raycast target under a screen point, honouring masks and canvas groups.
    GameObject* Raycast(Vec2 screen, Vec2* worldHit = nullptr) const;
    // Every graphic drawn, in drawing order (tests, dumps).
    std::vector<Graphic*> DrawOrder() const;

    int sortingLayerIndex() const override { return sortingLayerIndex_; }
    int sortingOrder() const override { return sortingOrder_; }
    float sortingDepth() const override;
    bool drawnOverWorld() const override { return renderMode == RenderMode::ScreenSpaceOverlay; }
    void Draw(RenderContext& ctx, const Camera* camera) override;

    static const std::vector<Canvas*>& all();

    void Deserialize(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    const Camera* CameraFor() const;
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = 0;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace platform
