// Times and amounts as the balance report prints them.
#pragma once

#include <string>

// "2.5 min", "3.3 h"; "never" for a negative time.
std::string PlayTime(double seconds);
// "day 3, 56.0 h" since the first start.
std::string CalendarTime(double seconds);
// "1.2K", "35.0M": one decimal and the game's first units.
std::string Cash(double amount);
