// The income waiting at the collect button reaches the cash in parts: a collection takes out
// the amount its panel showed, and what arrived while the panel was open stays for the next
// one. Whatever leaves it this way counts towards the lifetime cash.
#pragma once

#include "core/BigInteger.h"

namespace WaitingIncome {

// Takes `shown` (or all that is left, if less) out of the waiting income and adds it to the
// lifetime cash; returns what was taken.
platform::BigInteger Take(platform::BigInteger shown);

}  // namespace WaitingIncome
