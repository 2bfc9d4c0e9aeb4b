// The tutorial's mask: the screen darkened except for a round hole over the one control to
// press, shrinking onto it, with a pointing finger. A press inside the hole reaches the control
// beneath and advances the tutorial; a press anywhere else is swallowed.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Math.h"
#include "framework/BaseView.h"
#include "framework/Callback.h"
#include "ui/PointerEvents.h"

namespace platform {
class Camera;
class Canvas;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace platform

class CircleGuidanceController : public BaseView, public platform::ICanvasRaycastFilter {
  public:
    platform::Image* _targetImage = nullptr;
    std::array<platform::Vec3, 4> _corners{};
    platform::Vec4 _center;
    float _radius = 0;
    float _currentRadius = 0;
    float _shrinkTime = 0.2f;
    float _shrinkVelocity = 0;
    bool OpenAnimation = false;
    std::shared_ptr<platform::Material> _material;
    platform::Canvas* canvas = nullptr;
    const platform::Camera* _camera = nullptr;
    bool _isOutOfTargetImage = true;
    CommonWorkFlow::Callback<> hasClick;
    bool isTouch = false;

    platform::Image* targetImage() const { return _targetImage; }
    bool IsonTargetImage() const { return _isOutOfTargetImage; }

    void InitTargetSize(platform::Image* image);
    // The sentence that says what to do at this step, placed clear of the hole and of the
    // finger that hangs below its target: above the hole when the target is low on the screen,
    // below the finger when it is high up or `belowTheFinger` asks for it (a target inside a
    // panel whose content stands above it). Empty hides it; opening the mask clears it.
    void SetCaption(const std::string& text, bool belowTheFinger = false);
    void SetTargetImage(platform::Image* target) { _targetImage = target; }
    // Starts the hole's shrink again.
    void UpdateNewPlayerState();
    // A world point as the canvas rectangle's local point.
    platform::Vec2 WorldToCanvasPos(platform::Canvas* c, platform::Vec3 world) const;
    bool IsRaycastLocationValid(platform::Vec2 screenPoint,
                                const platform::Camera* eventCamera) override;

    void Awake() override;
    void Update() override;

  private:
    void FindCanvas();
    void MoveFinger(platform::Vec3 world);
    void PlaceCaption();
    platform::Image* _maskImage = nullptr;
    platform::Text* _caption = nullptr;
    bool _captionBelow = false;
    platform::RectTransform* _finger = nullptr;
};

// A raycast filter that lets the pointer through only over its target.
class GuidanceEventPenetrate : public platform::Component, public platform::ICanvasRaycastFilter {
  public:
    platform::Image* _targetImage = nullptr;
    platform::Image* targetImage() const { return _targetImage; }
    void SetTargetImage(platform::Image* target) { _targetImage = target; }
    bool IsRaycastLocationValid(platform::Vec2 screenPoint,
                                const platform::Camera* eventCamera) override;
};
