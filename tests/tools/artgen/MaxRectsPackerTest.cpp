/*
 * Checks that the packer places blocks inside its bin without overlap, reuses leftover space and
 * refuses what cannot fit.
 */
#include "MaxRectsPacker.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

TEST(MaxRectsPackerTest, FillsTheBinExactlyAndThenRefuses) {
    MaxRectsPacker packer(100, 100);
    std::vector<Rect> placed;
    for (int i = 0; i < 4; ++i) {
        // Four blocks of 50 x 50 cover the whole 100 x 100 bin, so a single wasted strip would
        // make an insert fail.
        const auto r = packer.Insert(50, 50);
        ASSERT_TRUE(r) << i;
        placed.push_back(*r);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE((Rect{0, 0, 100, 100}).Contains(placed[i]));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].Overlaps(placed[j]));
    }
    EXPECT_FALSE(packer.Insert(1, 1));
}

TEST(MaxRectsPackerTest, UsesTheGapsThatAShelfPackerWouldWaste) {
    // A tall block on the left leaves a column on the right that two short blocks share.
    MaxRectsPacker packer(100, 100);
    ASSERT_TRUE(packer.Insert(60, 100));
    const auto a = packer.Insert(40, 50);
    const auto b = packer.Insert(40, 50);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->x, 60);
    EXPECT_EQ(b->x, 60);
    // Either block may come first, so only their rows must differ.
    EXPECT_NE(a->y, b->y);
}

TEST(MaxRectsPackerTest, RejectsBlocksThatCanNeverFit) {
    MaxRectsPacker packer(64, 32);
    EXPECT_FALSE(packer.Insert(65, 1));
    EXPECT_FALSE(packer.Insert(1, 33));
    EXPECT_FALSE(packer.Insert(0, 5));
    // The refused requests must not use up space: a block as big as the bin still fits.
    EXPECT_TRUE(packer.Insert(64, 32));
}

}  // namespace
}  // namespace artgen
