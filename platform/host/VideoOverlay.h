// The desktop's stand-in for a rewarded video: a window-filling overlay on a canvas of its own
// above everything else, with a dark backdrop that catches the pointer, a title, a big
// countdown, a progress bar and a close button. It only shows what it is told; the desktop
// host decides when the video ends and what that pays.
#pragma once

#include <functional>
#include <optional>

#include "core/Math.h"
#include "core/Object.h"

namespace platform {

class GameObject;
class Image;
class Text;

class VideoOverlay {
  public:
    // Builds the overlay at once; `onClose` runs when the player clicks the close button.
    VideoOverlay(int sortingOrder, std::function<void()> onClose);
    // Takes the overlay's objects away (at the end of the frame).
    ~VideoOverlay();
    VideoOverlay(const VideoOverlay&) = delete;
    VideoOverlay& operator=(const VideoOverlay&) = delete;

    // The video is running with `remaining` of `length` seconds to go.
    void ShowPlaying(double remaining, double length);
    // The video was watched to the end.
    void ShowRewarded();

    // False once something else destroyed the overlay's objects.
    bool alive() const { return static_cast<bool>(root_); }
    GameObject* root() const { return root_.get(); }
    // Where the close button's centre is on the screen (pixels from the bottom-left).
    std::optional<Vec2> CloseButtonScreenCenter() const;

    // The overlay's root object name, and its close button's path below the root.
    static constexpr const char* kRootName = "HostVideoOverlay";
    static constexpr const char* kClosePath = "Close";

  private:
    void SetProgress(float fraction);

    Ref<GameObject> root_;
    Ref<GameObject> close_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    Ref<Text> unit_;
    Ref<Text> caption_;
    Ref<Image> fill_;
};

}  // namespace platform
