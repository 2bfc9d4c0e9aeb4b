// Pointer and key input for the frame. The mouse (or a scripted pointer) acts as the first
// touch, so the game reads one kind of input wherever it runs. Positions are screen pixels from
// the bottom-left corner.
#pragma once

#include <string>
#include <vector>

#include "core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F12,
    F1,
    // "?", typed with whatever the keyboard layout needs for it.
    Question,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    B,
    M,
};

class Input {
  public:
    // What happened this frame.
    static Vec3 mousePosition() { return {pointer_.x, pointer_.y, 0}; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButton(int button) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
    static int touchCount() { return held_ || releasedThisFrame_ ? 1 : 0; }
    static Touch GetTouch(int index);
    static bool GetKeyDown(KeyCode key);
    static const std::string& inputString() { return typed_; }
    static float mouseScrollDelta() { return scroll_; }

    // Fed by the window or a script, between frames.
    static void PointerMove(Vec2 screen);
    static void PointerDown(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void KeyDown(KeyCode key);
    static void TextTyped(const std::string& utf8) { pendingTyped_ += utf8; }
    static void Scroll(float delta) { pendingScroll_ += delta; }

    // The frame loop: the previous frame's presses and releases are over.
    static void NextFrame();
    static void Reset();

    // Pointer events in the order they came, for the interface's event system.
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        Vec2 position;
    };
    static const std::vector<PointerEvent>& pointerEvents() { return events_; }

  private:
    static inline Vec2 pointer_;
    static inline Vec2 lastPointer_;
    static inline bool held_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline bool movedThisFrame_ = false;
    static inline std::vector<KeyCode> keys_;
    static inline std::vector<PointerEvent> events_;
    static inline std::vector<PointerEvent> pending_;
    static inline std::vector<KeyCode> pendingKeys_;
    static inline std::string typed_;
    static inline std::string pendingTyped_;
    static inline float scroll_ = 0;
    static inline float pendingScroll_ = 0;
};

}  // namespace platform
