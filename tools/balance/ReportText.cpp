/*
 * Formats times and amounts into short text, picking the unit by size and rounding to one decimal.
 */
#include "ReportText.h"

#include <cmath>
#include <cstdio>

std::string PlayTime(double seconds) {
    char text[32];
    if (seconds < 0)
        return "never";
    else if (seconds < 3600)
        std::snprintf(text, sizeof text, "%.1f min", seconds / 60);
    else
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    return text;
}

std::string CalendarTime(double seconds) {
    if (seconds < 0) return "never";
    char text[40];
    // The hours run from the first start, not from midnight: 201600 s is 2.33 days, so day 3, with
    // 56.0 h.
    std::snprintf(text, sizeof text, "day %d, %.1f h", static_cast<int>(seconds / 86400) + 1,
                  seconds / 3600);
    return text;
}

std::string Cash(double amount) {
    static const char* units[] = {"",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae",
                                  "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an", "ao"};
    int unit = 0;
    // 35000000 is divided twice and becomes 35.0M. Past the last unit the number itself grows.
    while (std::fabs(amount) >= 1000 && unit + 1 < static_cast<int>(std::size(units))) {
        amount /= 1000;
        ++unit;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.1f%s", amount, units[unit]);
    return text;
}
