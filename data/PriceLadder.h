// The prices of a row's next levels: each price is the last one times the row's cost factor
// (held in thousandths) divided by 1000, cut to a whole number, exactly as one purchase after
// another raises it. A batch's total and the most levels some cash affords are worked out
// here without the purchases, to the last digit.
//
// Trying level after level would cost thousands of big-number steps for a rich player, so the
// ladder climbs in blocks where the prices allow it: with the factor written as a/b in lowest
// terms, a price q*b^j + r (r < b^j) is, j levels later, q*a^j + f^j(r), where f^j(r) is
// worked out in plain 128-bit arithmetic; the j prices of the block add up to q*G + (the sum
// of the f^t(r)), G = b^j + a*b^(j-1) + ... + a^(j-1)*b. So a block of j levels costs a
// handful of big-number operations, with j as large as fits in 64 bits (13 levels for a
// factor of 1.15). Where the factor is a whole number (b = 1) the prices are exact multiples.
#pragma once

#include <cstdint>

#include "core/BigInteger.h"

class PriceLadder {
  public:
    // `factorInThousandths` as the tables hold it (1150 for 1.15); its fraction is dropped as
    // a purchase drops it.
    explicit PriceLadder(float factorInThousandths);
    explicit PriceLadder(std::int64_t factor);

    // The price after one purchase at `price`.
    platform::BigInteger Next(const platform::BigInteger& price) const;

    struct Run {
        int levels = 0;              // levels bought
        platform::BigInteger total;  // what they cost together
        platform::BigInteger next;   // the price of the level after them
    };
    // The first `levels` levels from `price`.
    Run Levels(const platform::BigInteger& price, int levels) const;
    // The most levels, at most `limit`, that `cash` pays for one purchase after another: each
    // purchase needs strictly more cash than its price, so their total stays below `cash`.
    Run Affordable(const platform::BigInteger& cash, const platform::BigInteger& price,
                   int limit) const;
    // How many purchases lead from `first` to `price` (at most `limit`; -1 when `price` is not
    // on the ladder from `first` within it).
    int StepsTo(const platform::BigInteger& first, const platform::BigInteger& price,
                int limit) const;

  private:
    // One block of `block_` levels from `price`: adds their prices to `total` and moves
    // `price` on to the price after them.
    void Block(mpz_class& price, mpz_class& total) const;
    void Step(mpz_class& price) const;
    std::uint64_t a_ = 1, b_ = 1;
    int block_ = 1;
    std::uint64_t bPower_ = 1;    // b^block
    std::uint64_t aPower_ = 1;    // a^block
    std::uint64_t blockSum_ = 0;  // G
};
