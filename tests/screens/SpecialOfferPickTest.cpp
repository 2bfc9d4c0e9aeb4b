// The special-event offer's weighted pick: the first kind whose running total of weights
// reaches the draw.
#include <gtest/gtest.h>

#include "screens/UIMainFactory.h"

namespace {

struct PickCase {
    float firepower, rareMetals, bomb;
    float draw;
    int kind;  // 0 Firepower, 1 RareMetals, 2 Bomb
};

class SpecialOfferPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(SpecialOfferPick, TakesTheFirstKindWhoseRunningTotalReachesTheDraw) {
    const PickCase& c = GetParam();
    const WeightTable weights = {
        {"Firepower", c.firepower}, {"RareMetals", c.rareMetals}, {"Bomb", c.bomb}};
    EXPECT_EQ(UIMainFactory::SpecialKindForDraw(weights, c.draw), c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SpecialOfferPick,
    ::testing::Values(
        // Only bombs weigh: every draw above 0 offers the bomb, a draw of exactly 0 Firepower.
        PickCase{0, 0, 5, 0, 0}, PickCase{0, 0, 5, 0.001f, 2}, PickCase{0, 0, 5, 5, 2},
        // The shipped weights, at the edges of each range.
        PickCase{40, 35, 25, 40, 0}, PickCase{40, 35, 25, 40.5f, 1}, PickCase{40, 35, 25, 75, 1},
        PickCase{40, 35, 25, 75.5f, 2}, PickCase{40, 35, 25, 100, 2},
        // Every weight 0: the draw is 0 and the first kind is taken.
        PickCase{0, 0, 0, 0, 0}));

TEST(SpecialOfferPick, NoKindsPickNothing) {
    EXPECT_EQ(UIMainFactory::SpecialKindForDraw({}, 0), -1);
}

}  // namespace
