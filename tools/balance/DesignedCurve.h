// The curve the tables are tuned to (docs/balance.md gives the reasons), the player it
// assumes, and the bounds the curve must keep.
#pragma once

#include <string>
#include <vector>

// How the player's days go after the first sitting: the report's model of the later days.
struct Presence {
    double presentHours = 8;  // one sitting a day, the first one from the first start
    double awayHours = 16;
    // The offline income is taken with the video (five times the amount) on every return.
    bool offlineVideo = true;
};

struct DesignedKind {
    int kind = 0;  // 1-based
    // Play time for the kinds of the first sitting, calendar time (from the first start,
    // with the nights' offline income) for the others; 0 for the tutorial's kind.
    double seconds = 0;
    bool calendar = false;
};

const std::vector<DesignedKind>& DesignedCurve();
const DesignedKind* DesignedTime(int kind);

// The bounds of the design: a kind by a time, and the longest stretch without a purchase.
struct CurveBound {
    int kind = 0;
    double seconds = 0;
    bool calendar = false;
    std::string text;
};
const std::vector<CurveBound>& CurveBounds();
constexpr double kLongestQuietSeconds = 20 * 60;  // within the first sitting
constexpr double kFirstSittingSeconds = 8 * 3600;
// The share by which the measured curve may miss the designed one.
constexpr double kAgreement = 0.25;
