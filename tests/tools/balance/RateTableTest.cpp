// What the later days' model earns per unit of worth: the first sittings' rate at the part
// levels they had, rising in a straight line to the rate with every part at its top.
#include <gtest/gtest.h>

#include "LineRates.h"

TEST(RateTable, JoinsTheSittingAndTheTopByThePartsBought) {
    DayOne day;
    // Two kinds for 100 s with a fifth of the part levels: 2 per unit of worth.
    day.mixes.push_back({2, 20, 3.0, 100, 2000, 1000});
    RateTable rates;
    rates.AddFirstSitting(day, 100);
    rates.AddTopParts(2, 6000, 1000);
    rates.AddTopParts(3, 4000, 1000);
    EXPECT_DOUBLE_EQ(rates.PerWorth(2, 0.1), 2);  // fewer parts than measured: as measured
    EXPECT_DOUBLE_EQ(rates.PerWorth(2, 0.2), 2);
    EXPECT_DOUBLE_EQ(rates.PerWorth(2, 0.6), 4);
    EXPECT_DOUBLE_EQ(rates.PerWorth(2, 1.0), 6);
    EXPECT_DOUBLE_EQ(rates.PerWorth(3, 0.3), 4);  // only measured at the top
    EXPECT_DOUBLE_EQ(rates.PerWorth(9, 0.5), 4);  // never measured: the nearest kind count
    ASSERT_EQ(rates.Rows().size(), 2u);
    EXPECT_DOUBLE_EQ(rates.Rows()[0].sittingShare, 0.2);
}
