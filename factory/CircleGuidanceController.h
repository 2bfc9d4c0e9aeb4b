// The tutorial's mask: the screen darkened except for a round hole over the one control to
// press, shrinking onto it, with a pointing finger. A press inside the hole reaches the control
// beneath and advances the tutorial; a press anywhere else is swallowed.
#pragma once

#include <array>
#include <memory>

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
    platform::Image* _maskImage = nullptr;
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
