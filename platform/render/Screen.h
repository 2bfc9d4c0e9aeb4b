// The size of what the game draws into, in pixels: the window, or the offscreen image of a
// headless run.
#pragma once

namespace platform {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

  private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace platform
