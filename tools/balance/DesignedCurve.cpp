#include "DesignedCurve.h"

namespace {
constexpr double kMinute = 60, kHour = 3600, kDay = 24 * kHour;
}  // namespace

const std::vector<DesignedKind>& DesignedCurve() {
    static const std::vector<DesignedKind> curve = {
        {1, 0, false},
        {2, 2.5 * kMinute, false},
        {3, 7 * kMinute, false},
        {4, 18 * kMinute, false},
        {5, 45 * kMinute, false},
        {6, 96 * kMinute, false},
        {7, 200 * kMinute, false},
        {8, 6.5 * kHour, false},
        // From the second day on the kinds come with the player's return, when the night's
        // income is paid: two on the second and third days, then further apart.
        {9, 1 * kDay, true},
        {10, 1 * kDay, true},
        {11, 2 * kDay, true},
        {12, 2 * kDay, true},
        {13, 4 * kDay, true},
        {14, 7 * kDay, true},
        {15, 11 * kDay, true},
    };
    return curve;
}

const DesignedKind* DesignedTime(int kind) {
    for (const DesignedKind& d : DesignedCurve())
        if (d.kind == kind) return &d;
    return nullptr;
}

const std::vector<CurveBound>& CurveBounds() {
    static const std::vector<CurveBound> bounds = {
        {2, 3 * kMinute, false, "the second kind within 3 minutes"},
        {5, 1 * kHour, false, "the fifth within the first hour"},
        {8, 8 * kHour, false, "the eighth within 8 hours of play"},
        {12, 3 * 24 * kHour, true, "the twelfth within 3 days"},
        {15, 14 * 24 * kHour, true, "the fifteenth within 2 weeks"},
    };
    return bounds;
}
