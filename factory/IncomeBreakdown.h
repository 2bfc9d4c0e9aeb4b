// Where the income per second comes from, read from the game's own state and arithmetic: the
// base income of the owned kinds (the game controller's, as offline income and rewards use
// it), times the buff slots' multiplier as the line applies it to every piece (the slots'
// multipliers add up, at least 1), times the rare-metals share while that buff runs (a share
// of the vehicles pays several times over, so on average the line pays that much more). The
// factors multiply to `total` exactly, with the game's truncating arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BigInteger.h"

struct IncomeBreakdown {
    // One buff slot that adds to the multiplier.
    struct Slot {
        std::string what;  // "Permanent", "Dashboard", "Lucky", "Truck"
        int multi = 0;
        // Seconds left, or -1 for the permanent boosts.
        std::int64_t secondsLeft = -1;
    };

    platform::BigInteger base;  // thousandths per second
    std::vector<Slot> slots;    // the slots that add something, in slot order
    int multiplier = 1;         // their sum, at least 1 (GameDataUtils::IncomeMultiplier)
    // The rare-metals buff: the line's average factor in thousandths (1000 when it is off).
    int rareMetalsThousandths = 1000;
    std::int64_t rareMetalsSecondsLeft = 0;
    platform::BigInteger total;  // base x multiplier x rare metals / 1000

    static IncomeBreakdown Now();
    // Only the total, into a kept number: what a once-a-second look needs, without the
    // memory of a whole breakdown.
    static void TotalInto(platform::BigInteger& out);
};
