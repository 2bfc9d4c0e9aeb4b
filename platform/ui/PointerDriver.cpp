/*
 * Turns one gesture into pointer events: Drag sends the press, then BeginFrame, called once a
 * frame, moves the pointer in a straight line and releases it at the end.
 */
#include "ui/PointerDriver.h"

#include <algorithm>

#include "core/Input.h"
#include "core/Time.h"

namespace platform {

void PointerDriver::Drag(Vec2 from, Vec2 by, float seconds) {
    // A replaced gesture is released at its planned end point, so its press does not stay open.
    if (active_) Input::PointerUp(from_ + by_);
    from_ = from;
    by_ = by;
    seconds_ = std::max(0.0f, seconds);
    elapsed_ = 0;
    active_ = true;
    Input::PointerMove(from);
    Input::PointerDown(from);
}

void PointerDriver::BeginFrame() {
    if (!active_) return;
    elapsed_ += Time::unscaledDeltaTime();
    // A duration of 0 ends on the first frame and avoids dividing by zero.
    float t = seconds_ > 0 ? std::min(elapsed_ / seconds_, 1.0f) : 1.0f;
    Vec2 at{from_.x + by_.x * t, from_.y + by_.y * t};
    Input::PointerMove(at);
    if (t < 1.0f) return;
    Input::PointerUp(at);
    active_ = false;
}

}  // namespace platform
