// The one way the game writes an amount of cash, wherever it shows one (cash on hand, the
// collect button, the gather panel, prices and worths in the lists, tips): a dollar sign, the
// amount in cash units cut (never rounded) to one decimal, and its unit suffix, as
// getUnitOnePointString writes it with one decimal place: "$9.9", "$200.0", "$1.2K", "$3K", or
// in the notation the player chose ("$1.23e8", "$123.4e6"; data/NumberNotation.h). The same
// amount reads the same on every screen.
#pragma once

#include <string>

#include "core/BigInteger.h"

using platform::BigInteger;

inline constexpr int kMoneyDecimals = 1;
inline constexpr const char* kMoneySign = "$";

std::string MoneyText(const BigInteger& amount);

// A language text with its "$" placeholder, the first one, replaced by `value`; a text without
// one gets the value after a space.
std::string WithValue(std::string text, const std::string& value);
