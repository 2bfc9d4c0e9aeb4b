// What each number of a list row is, said in the player's language: a vehicle's worth
// ("$1.1 per vehicle"), a part's level beside its value ("Level 3 · 100%"), the price on the
// button in money notation ("$172.5"; "MAX" at the last level).
#pragma once

#include <string>

#include "core/BigInteger.h"

std::string VehicleWorthText(const platform::BigInteger& worth);
// `level` counts purchases, as the part rows keep it: a part never bought is at level 1.
std::string PartLevelText(int level, const std::string& value);
std::string PriceText(const platform::BigInteger& price);

namespace BatchBuy {
struct Quote;
}
// Under a row's price: the level its batch leads to ("Lv 12"), or how many levels it buys
// ("+10") when the level cannot be told; empty for nothing to buy.
std::string BatchLevelText(const BatchBuy::Quote& quote);
