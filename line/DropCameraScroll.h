// The view of the tall factory: dragging an invisible scroll area on the main screen moves the
// camera up and down, along a quadratic curve from the bottom of the line (1.75) to the top
// of the factory (64.5). Scripted scrolls move the scroll content there in half a second.
#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace platform {
class ScrollRect;
class Transform;
}  // namespace platform

class DropCameraScroll : public platform::Component {
  public:
    platform::ScrollRect* scrollRect = nullptr;
    platform::Transform* Content = nullptr;
    float D_value = 13876;
    float MaxTop = 64.5f;
    float NormalTop = 1.75f;
    float D_value_top = 0;
    platform::Vec3 _caneraVec{0.23f, 1.75f, -10};
    bool openLerpPos = false;
    int _endPos = 12290;
    platform::Vec2 EndVec;

    platform::ScrollRect* _scrollRect() const { return scrollRect; }
    void LerpPos(int posY);
    // The camera height for a content height.
    float CameraHeightFor(float contentY) const;
    void OnScrollChanged();

    void Awake() override;
    void Deserialize(platform::FieldReader& fields) override;
};
