// Splitting an amount's short text ("1.2K", "3.4ab", "200.0") into the number and the unit
// that follows it, for screens that animate the number and keep the unit. Units may be
// empty (amounts below 1000 cash) or several letters long, so the unit is everything after
// the number, not the last character.
#pragma once

#include <string>
#include <string_view>

struct AmountText {
    std::string number;  // "-", digits and "." as written
    std::string unit;    // the rest, possibly empty

    static AmountText Split(std::string_view text);
};
