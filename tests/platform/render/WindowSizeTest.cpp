#include "render/WindowSize.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowSize, AFirstWindowGrowsOnALargeScreenKeepingItsShapeAndFitsASmallOne) {
    const struct {
        WindowSize usable;
        bool grow;
        WindowSize expected;
    } cases[] = {
        // A 1080p desktop: 85 % of its height is less than the first size, which stays.
        {{1920, 1050}, true, {540, 960}},
        // A 1440p and a 4K desktop: 85 % of the usable height, 9:16.
        {{2560, 1400}, true, {669, 1190}},
        {{3840, 2110}, true, {1009, 1793}},
        // Asked for a size: kept where the screen has room for it.
        {{3840, 2110}, false, {540, 960}},
        // A small or wide-and-low screen: shrunk to fit, still 9:16.
        {{800, 600}, true, {338, 600}},
        {{400, 2000}, true, {400, 711}},
        // Nothing known about the screen: as asked.
        {{0, 0}, true, {540, 960}},
    };
    for (const auto& c : cases) {
        const WindowSize got = FirstWindowSize({540, 960}, c.usable, c.grow);
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
}  // namespace platform
