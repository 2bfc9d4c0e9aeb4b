/*
 * Turns pointer and key events gathered between frames into one steady state per frame. The
 * feeding calls only queue; NextFrame moves the queues into the state that the queries read, so
 * answers don't change until it runs again. Pointer events that can't share a frame wait in the
 * queue for the next one.
 */
#include "core/Input.h"

#include <algorithm>

namespace platform {

Touch Input::GetTouch(int /*index*/) {
    Touch t;
    t.position = pointer_;
    // lastPointer_ is the position before this frame's events, so the delta covers all of the
    // frame's movement, even on the frame of a press.
    t.deltaPosition = pointer_ - lastPointer_;
    if (pressedThisFrame_)
        t.phase = TouchPhase::Began;
    else if (releasedThisFrame_)
        t.phase = TouchPhase::Ended;
    else
        t.phase = movedThisFrame_ ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

bool Input::GetKeyDown(KeyCode key) {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::PointerMove(Vec2 screen) {
    pending_.push_back({PointerEvent::Move, screen});
}
void Input::PointerDown(Vec2 screen) {
    pending_.push_back({PointerEvent::Down, screen});
}
void Input::PointerUp(Vec2 screen) {
    pending_.push_back({PointerEvent::Up, screen});
}
void Input::KeyDown(KeyCode key) {
    pendingKeys_.push_back(key);
}

void Input::NextFrame() {
    lastPointer_ = pointer_;
    pressedThisFrame_ = releasedThisFrame_ = movedThisFrame_ = false;
    events_.clear();
    // Swapping and then clearing makes a key count as down for exactly one frame.
    keys_.swap(pendingKeys_);
    pendingKeys_.clear();
    typed_.swap(pendingTyped_);
    pendingTyped_.clear();
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
    // A press and release within one frame both count: the press shows this frame and the
    // release is kept for the next, so a quick click is never lost.
    std::vector<PointerEvent> later;
    for (auto& e : pending_) {
        // Once one event is held back, all after it wait too, which keeps their order. Down, Up,
        // Move queued together give Down in this frame, then Up and Move in the next.
        if (!later.empty()) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case PointerEvent::Down:
                if (held_ || pressedThisFrame_ || releasedThisFrame_) {
                    later.push_back(e);
                    continue;
                }
                pressedThisFrame_ = true;
                held_ = true;
                break;
            case PointerEvent::Up:
                // A release without a press is dropped, and its position with it.
                if (!held_) continue;
                if (pressedThisFrame_) {
                    later.push_back(e);
                    continue;
                }
                releasedThisFrame_ = true;
                held_ = false;
                break;
            case PointerEvent::Move:
                movedThisFrame_ = movedThisFrame_ || !(e.position == pointer_);
                break;
        }
        pointer_ = e.position;
        events_.push_back(e);
    }
    pending_.swap(later);
}

void Input::Reset() {
    pointer_ = lastPointer_ = {};
    held_ = pressedThisFrame_ = releasedThisFrame_ = movedThisFrame_ = false;
    keys_.clear();
    events_.clear();
    pending_.clear();
    pendingKeys_.clear();
    typed_.clear();
    pendingTyped_.clear();
    scroll_ = pendingScroll_ = 0;
}

}  // namespace platform
