// The ladder's blocks against climbing it one purchase at a time: the same totals, counts and
// next prices to the last digit, for the factors the tables use and a few that stress the
// block arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataUtils.h"
#include "data/PriceLadder.h"

using platform::BigInteger;

namespace {

BigInteger Big(const std::string& text) {
    return *BigInteger::Parse(text);
}

// One purchase after another, as the factory map raises a price.
PriceLadder::Run Climb(const BigInteger& price, std::int64_t factor, int levels) {
    PriceLadder::Run run;
    run.next = price;
    run.total = BigInteger(0);
    for (int i = 0; i < levels; ++i) {
        run.total = run.total + run.next;
        run.next =
            GameDataUtils::MultiplyBigInteger(run.next, BigInteger(static_cast<long>(factor)));
    }
    run.levels = levels;
    return run;
}

const std::vector<std::int64_t> kFactors = {1150, 1100, 1070, 4200, 2900, 13000,
                                            1001, 1999, 2000, 1000, 800};
const std::vector<std::string> kPrices = {"1",
                                          "7",
                                          "150000",
                                          "1400000",
                                          "123456789012345678901234567890123456789",
                                          "9" + std::string(300, '7')};

}  // namespace

TEST(PriceLadder, BlocksClimbAsSinglePurchasesDo) {
    for (std::int64_t factor : kFactors)
        for (const std::string& p : kPrices)
            for (int levels : {0, 1, 5, 13, 14, 40, 97}) {
                SCOPED_TRACE("factor " + std::to_string(factor) + ", price " + p.substr(0, 12) +
                             ", " + std::to_string(levels) + " levels");
                const PriceLadder ladder(factor);
                const PriceLadder::Run fast = ladder.Levels(Big(p), levels);
                const PriceLadder::Run slow = Climb(Big(p), factor, levels);
                EXPECT_EQ(fast.total, slow.total);
                EXPECT_EQ(fast.next, slow.next);
                EXPECT_EQ(fast.levels, levels);
                EXPECT_EQ(ladder.Next(Big(p)), Climb(Big(p), factor, 1).next);
            }
}

TEST(PriceLadder, CashPaysForTheLevelsWhoseTotalStaysBelowIt) {
    for (std::int64_t factor : kFactors)
        for (const std::string& p : kPrices)
            for (int n : {1, 2, 12, 13, 26, 60}) {
                SCOPED_TRACE("factor " + std::to_string(factor) + ", price " + p.substr(0, 12) +
                             ", " + std::to_string(n) + " levels");
                const PriceLadder ladder(factor);
                const BigInteger total = Climb(Big(p), factor, n).total;
                const BigInteger next = Climb(Big(p), factor, n).next;
                // A falling ladder reaching 0 costs nothing more: no level is the last one.
                if (Climb(Big(p), factor, n - 1).next < BigInteger(1)) continue;
                // Exactly enough: one more than the total, and short of the next level.
                const BigInteger enough = total + BigInteger(1);
                const PriceLadder::Run bought = ladder.Affordable(enough, Big(p), 1000);
                if (next >= BigInteger(1)) {
                    EXPECT_EQ(bought.levels, n);
                    EXPECT_EQ(bought.total, total);
                    EXPECT_EQ(bought.next, next);
                }
                // One short: the total itself buys one level less.
                EXPECT_EQ(ladder.Affordable(total, Big(p), 1000).levels, n - 1);
                // The limit holds.
                EXPECT_LE(ladder.Affordable(enough, Big(p), n / 2).levels, n / 2);
            }
}

TEST(PriceLadder, StepsToFindsTheLevelOfAPrice) {
    for (std::int64_t factor : std::vector<std::int64_t>{1150, 4200, 13000})
        for (int n : {0, 1, 13, 50, 333}) {
            const BigInteger first = Big("150000");
            const BigInteger at = Climb(first, factor, n).next;
            EXPECT_EQ(PriceLadder(factor).StepsTo(first, at, 100000), n) << factor;
        }
    EXPECT_EQ(PriceLadder(std::int64_t{1150}).StepsTo(Big("150000"), Big("150001"), 100000), -1);
}

TEST(PriceLadder, StepsToGivesUpOnAPriceItNeverReaches) {
    const struct {
        std::int64_t factor;
        const char* first;
        const char* price;
    } cases[] = {
        {1000, "150000", "150001"},  // a factor of 1: the price stands still
        {800, "150000", "150001"},   // a falling ladder, already below
        {800, "150000", "7"},        // falling past it
        {1150, "0", "150000"},       // a price of 0 stays 0
        {1150, "150000", "7"},       // a rising ladder, already above
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + " from " + c.first + " to " + c.price);
        EXPECT_EQ(PriceLadder(c.factor).StepsTo(Big(c.first), Big(c.price), 1000000000), -1);
    }
    EXPECT_EQ(PriceLadder(std::int64_t{800}).StepsTo(Big("1000"), Big("640"), 1000000000), 2);
}
