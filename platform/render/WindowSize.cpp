/*
 * Works out the opening size from the height alone, then derives the width from the requested
 * proportions.
 */
#include "render/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace platform {

WindowSize FirstWindowSize(WindowSize wanted, WindowSize usable, bool grow, float share) {
    if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0)
        return wanted;
    const double aspect = static_cast<double>(wanted.width) / wanted.height;
    double h = wanted.height;
    // Growing never shrinks: 360 by 640 on a usable height of 1040 gives max(640, 884) = 884, and
    // a width of 497.
    if (grow) h = std::max(h, std::floor(usable.height * static_cast<double>(share)));
    // Never larger than the screen shows, whichever side runs out first.
    h = std::min({h, static_cast<double>(usable.height), std::floor(usable.width / aspect)});
    const int height = std::max(1, static_cast<int>(h));
    const int width = std::max(1, static_cast<int>(std::lround(height * aspect)));
    return {width, height};
}

}  // namespace platform
