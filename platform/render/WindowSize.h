// The size a window opens at: the size asked for, grown on a large screen to a comfortable
// share of the screen's usable height with the same shape, and shrunk to fit a small one.
#pragma once

namespace platform {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// How much of the usable height a grown window takes: room is left for the desktop's panels
// and for the window's frame.
inline constexpr float kComfortableHeightShare = 0.85f;

// `wanted` keeps its proportions; a usable area of 0 (unknown) leaves it as it is.
WindowSize FirstWindowSize(WindowSize wanted, WindowSize usable, bool grow,
                           float share = kComfortableHeightShare);

}  // namespace platform
