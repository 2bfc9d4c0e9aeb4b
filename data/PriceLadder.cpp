#include "data/PriceLadder.h"

#include <algorithm>
#include <numeric>

using platform::BigInteger;

namespace {
// GCC and Clang's 128-bit integers; the block sizes keep every value below 2^62 times a factor.
__extension__ typedef unsigned __int128 u128;
constexpr u128 kFits = static_cast<u128>(1) << 62;
}  // namespace

PriceLadder::PriceLadder(float factorInThousandths)
    : PriceLadder(static_cast<std::int64_t>(factorInThousandths)) {}

PriceLadder::PriceLadder(std::int64_t factor) {
    // A factor of 0 or less makes every later price 0, as a purchase would.
    const std::uint64_t c = factor > 0 ? static_cast<std::uint64_t>(factor) : 0;
    const std::uint64_t g = c == 0 ? 1000 : std::gcd(c, static_cast<std::uint64_t>(1000));
    a_ = c / g;
    b_ = 1000 / g;
    // The longest block whose powers and sum stay well inside 64 bits.
    const std::uint64_t m = std::max<std::uint64_t>({a_, b_, 2});
    u128 power = m;
    int j = 1;
    while (j < 64 && power * m * static_cast<u128>(j + 1) < kFits) {
        power *= m;
        ++j;
    }
    block_ = a_ > kFits ? 0 : j;
    if (block_ == 0) return;
    u128 ap = 1, bp = 1;
    for (int t = 0; t < block_; ++t) {
        ap *= a_;
        bp *= b_;
    }
    aPower_ = static_cast<std::uint64_t>(ap);
    bPower_ = static_cast<std::uint64_t>(bp);
    // G = sum over t < j of a^t * b^(j-t).
    u128 sum = 0, at = 1;
    for (int t = 0; t < block_; ++t) {
        u128 bt = 1;
        for (int s = t; s < block_; ++s)
            bt *= b_;
        sum += at * bt;
        at *= a_;
    }
    blockSum_ = static_cast<std::uint64_t>(sum);
}

void PriceLadder::Step(mpz_class& price) const {
    mpz_mul_ui(price.get_mpz_t(), price.get_mpz_t(), a_);
    mpz_tdiv_q_ui(price.get_mpz_t(), price.get_mpz_t(), b_);
}

void PriceLadder::Block(mpz_class& price, mpz_class& total) const {
    // price = q*b^j + r: the q part climbs as exact multiples, r in 128-bit arithmetic.
    mpz_class q;
    std::uint64_t r = mpz_tdiv_q_ui(q.get_mpz_t(), price.get_mpz_t(), bPower_);
    u128 small = r, smallSum = 0;
    for (int t = 0; t < block_; ++t) {
        smallSum += small;
        small = small * a_ / b_;
    }
    mpz_addmul_ui(total.get_mpz_t(), q.get_mpz_t(), blockSum_);
    mpz_add_ui(total.get_mpz_t(), total.get_mpz_t(), static_cast<unsigned long>(smallSum));
    mpz_mul_ui(price.get_mpz_t(), q.get_mpz_t(), aPower_);
    mpz_add_ui(price.get_mpz_t(), price.get_mpz_t(), static_cast<unsigned long>(small));
}

BigInteger PriceLadder::Next(const BigInteger& price) const {
    mpz_class p = price.raw();
    Step(p);
    return BigInteger(std::move(p));
}

PriceLadder::Run PriceLadder::Levels(const BigInteger& price, int levels) const {
    mpz_class p = price.raw(), total = 0;
    int done = 0;
    if (price.raw() >= 0)
        while (block_ > 0 && levels - done >= block_) {
            Block(p, total);
            done += block_;
        }
    for (; done < levels; ++done) {
        total += p;
        Step(p);
    }
    return {std::max(levels, 0), BigInteger(std::move(total)), BigInteger(std::move(p))};
}

PriceLadder::Run PriceLadder::Affordable(const BigInteger& cash, const BigInteger& price,
                                         int limit) const {
    mpz_class p = price.raw(), total = 0;
    const mpz_class& c = cash.raw();
    int done = 0;
    if (p >= 0 && block_ > 0) {
        mpz_class blockPrice, blockTotal;
        while (limit - done >= block_) {
            blockPrice = p;
            blockTotal = total;
            Block(blockPrice, blockTotal);
            if (blockTotal >= c) break;
            p.swap(blockPrice);
            total.swap(blockTotal);
            done += block_;
        }
    }
    while (done < limit && total + p < c) {
        total += p;
        Step(p);
        ++done;
    }
    return {done, BigInteger(std::move(total)), BigInteger(std::move(p))};
}

int PriceLadder::StepsTo(const BigInteger& first, const BigInteger& price, int limit) const {
    mpz_class p = first.raw();
    const mpz_class& target = price.raw();
    int done = 0;
    if (p > 0 && a_ > b_ && block_ > 0) {
        mpz_class ahead, aheadTotal;
        while (limit - done >= block_) {
            ahead = p;
            Block(ahead, aheadTotal);
            if (ahead > target) break;
            p.swap(ahead);
            done += block_;
        }
    }
    while (done < limit && p != target) {
        // Past the price on a rising ladder, below it on a falling one, or on a ladder that
        // stands still (a factor of 1, or a price of 0): it is never reached.
        if (a_ > b_ && p > target) return -1;
        if (a_ < b_ && p < target) return -1;
        if (a_ == b_ || p == 0) return -1;
        Step(p);
        ++done;
    }
    return p == target ? done : -1;
}
