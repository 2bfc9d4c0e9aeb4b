// Reading a measured first sitting from its looks: when each kind came, what was bought when,
// what each mix of the line paid per unit of worth, and how much of it reached the cash.
#include <gtest/gtest.h>

#include "DayOne.h"

namespace {

ShippedTables Factors() {
    ShippedTables t;
    t.kindCost = {1.15, 1.15, 1.15};
    t.partCost = {2.0};
    t.partTop = {10};
    return t;
}

StateSample Look(double seconds, std::vector<double> worths, std::vector<double> kindPrices,
                 double partPrice, int partLevel, double cash, double earned) {
    StateSample s;
    s.seconds = seconds;
    s.ownedWorths = std::move(worths);
    s.kindPrices = std::move(kindPrices);
    s.partPrices = {partPrice};
    s.partLevels = {partLevel};
    s.spawnInterval = 4;
    s.cash = cash;
    s.earned = earned;
    return s;
}

}  // namespace

TEST(DayOne, KindsPurchasesAndWhatEachMixPaid) {
    // One kind worth 1 earns 2 a second; at 30 s the second kind (500) is bought, at 40 s a
    // part level (100) and at 50 s two levels of the first kind at once (10, then 11.5).
    // The cash always receives one and a half times what the line paid.
    const std::vector<StateSample> looks = {
        Look(10, {1}, {10, 500, 9000}, 100, 0, 1000, 20),
        Look(20, {1}, {10, 500, 9000}, 100, 0, 1030, 40),
        Look(30, {1, 5}, {10, 575, 9000}, 100, 0, 1030 + 90 - 500, 100),
        Look(40, {1, 5}, {10, 575, 9000}, 200, 1, 620 + 180 - 100, 220),
        Look(50, {1.21, 5}, {13.225, 575, 9000}, 200, 1, 700 + 180 - 21.5, 340),
        Look(60, {1.21, 5}, {13.225, 575, 9000}, 200, 1, 858.5 + 186.3, 464.2),
    };
    DayOne d = ReadDayOne(looks, Factors(), 3);
    ASSERT_EQ(d.kindSeconds.size(), 3u);
    EXPECT_DOUBLE_EQ(d.kindSeconds[0], 5);   // between the start and the first look
    EXPECT_DOUBLE_EQ(d.kindSeconds[1], 25);  // between the looks at 20 and 30 s
    EXPECT_LT(d.kindSeconds[2], 0);
    EXPECT_EQ(d.purchases, (std::vector<double>{30, 40, 50}));
    EXPECT_DOUBLE_EQ(d.longestQuiet, 30);  // from the start to the first purchase
    EXPECT_DOUBLE_EQ(d.longestQuietFrom, 0);
    EXPECT_NEAR(d.gatherFactor, 1.5, 1e-9);
    // Windows in which the kinds or the parts changed belong to no mix; a level of a kind
    // keeps the mix (from 40 to 60 s: two kinds, one part level).
    ASSERT_EQ(d.mixes.size(), 2u);
    EXPECT_EQ(d.mixes[0].kinds, 1);
    EXPECT_DOUBLE_EQ(d.mixes[0].perWorth(), 2);
    EXPECT_DOUBLE_EQ(d.mixes[0].seconds, 10);
    EXPECT_EQ(d.mixes[1].kinds, 2);
    EXPECT_EQ(d.mixes[1].partLevels, 1);
    EXPECT_DOUBLE_EQ(d.mixes[1].seconds, 20);
    EXPECT_NEAR(d.mixes[1].perWorth(), 244.2 / (10 * (6 + 6.21) / 2 + 10 * 6.21), 1e-9);
    EXPECT_NEAR(d.mixes[1].income(), 12.21, 1e-9);
}

TEST(DayOne, TheLongestQuietStretchRunsToTheEndWhenNothingIsBoughtLate) {
    const std::vector<StateSample> looks = {
        Look(10, {1}, {10, 500, 9000}, 100, 0, 0, 0),
        Look(20, {1}, {11.5, 500, 9000}, 100, 0, 0, 10),
        Look(3600, {1}, {11.5, 500, 9000}, 100, 0, 7000, 7000),
    };
    DayOne d = ReadDayOne(looks, Factors(), 3);
    EXPECT_DOUBLE_EQ(d.longestQuiet, 3580);
    EXPECT_DOUBLE_EQ(d.longestQuietFrom, 20);
}
