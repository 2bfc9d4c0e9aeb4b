/*
 * Recovers purchases and income by comparing neighbouring samples, with payments inferred from
 * price rises. Paid handles one row, Spent adds up the rows, and ReadDayOne adds that sum to the
 * change in cash to learn what was received. IncomeAt uses the same running earned total for a
 * single moment. Both public functions need the samples in rising time.
 */
#include "DayOne.h"

#include <algorithm>
#include <cmath>

namespace {

// What a row's price moving from `before` to `after` cost: one payment per step of its factor.
double Paid(double before, double after, double factor) {
    if (after <= before || before <= 0 || factor <= 1) return 0;
    // Rounding absorbs prices that are not exact powers. From 100 to 121 at factor 1.1 is 2 steps,
    // and the geometric sum below gives 210, that is 100 + 110.
    const double steps = std::round(std::log(after / before) / std::log(factor));
    if (steps < 1) return before;
    return before * (std::pow(factor, steps) - 1) / (factor - 1);
}

double Spent(const StateSample& a, const StateSample& b, const ShippedTables& f) {
    double spent = 0;
    // A row without a known factor gets 1, for which Paid returns 0.
    for (std::size_t k = 0; k < a.kindPrices.size() && k < b.kindPrices.size(); ++k)
        spent += Paid(a.kindPrices[k], b.kindPrices[k], k < f.kindCost.size() ? f.kindCost[k] : 1);
    for (std::size_t i = 0; i < a.partPrices.size() && i < b.partPrices.size(); ++i)
        spent += Paid(a.partPrices[i], b.partPrices[i], i < f.partCost.size() ? f.partCost[i] : 1);
    return spent;
}

}  // namespace

DayOne ReadDayOne(const std::vector<StateSample>& samples, const ShippedTables& factors,
                  int kindCount) {
    DayOne d;
    d.kindSeconds.assign(static_cast<std::size_t>(kindCount), -1);
    double cashIn = 0, paidOut = 0, lastPurchase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const StateSample& b = samples[i];
        const double before = i ? samples[i - 1].seconds : 0;
        for (int k = 0; k < b.kinds() && k < kindCount; ++k)
            if (d.kindSeconds[static_cast<std::size_t>(k)] < 0)
                d.kindSeconds[static_cast<std::size_t>(k)] = (before + b.seconds) / 2;
        if (i == 0) continue;
        const StateSample& a = samples[i - 1];
        if (a.kindPrices != b.kindPrices || a.partPrices != b.partPrices) {
            d.purchases.push_back(b.seconds);
            // lastPurchase starts at 0, so the wait before the first purchase counts as a quiet
            // stretch too.
            if (b.seconds - lastPurchase > d.longestQuiet) {
                d.longestQuiet = b.seconds - lastPurchase;
                d.longestQuietFrom = lastPurchase;
            }
            lastPurchase = b.seconds;
        }
        const double dt = b.seconds - a.seconds, paid = b.earned - a.earned;
        if (dt <= 0) continue;
        // Cash falling from 500 to 450 while 100 was spent means 50 came in. Windows with
        // purchases count here, though the mixes below leave them out.
        cashIn += b.cash - a.cash + Spent(a, b, factors);
        paidOut += paid;
        // A window belongs to a mix when nothing about the line changed within it.
        if (a.kinds() != b.kinds() || a.partLevels != b.partLevels) continue;
        const double worth = (a.sumWorth() + b.sumWorth()) / 2;
        if (worth <= 0) continue;
        const int parts = b.partLevelSum();
        // Only the latest entry is compared, so neighbouring windows of one mix add up in it.
        if (d.mixes.empty() || d.mixes.back().kinds != b.kinds() ||
            d.mixes.back().partLevels != parts)
            d.mixes.push_back({b.kinds(), parts, b.spawnInterval, 0, 0, 0});
        MixRate& m = d.mixes.back();
        m.seconds += dt;
        m.paid += paid;
        m.worthSeconds += worth * dt;
    }
    // The stretch after the last purchase has no later purchase to close it, so it is checked
    // here.
    if (!samples.empty() && samples.back().seconds - lastPurchase > d.longestQuiet) {
        d.longestQuiet = samples.back().seconds - lastPurchase;
        d.longestQuietFrom = lastPurchase;
    }
    if (paidOut > 0) d.gatherFactor = std::max(1.0, cashIn / paidOut);
    return d;
}

double IncomeAt(const std::vector<StateSample>& samples, double seconds) {
    // Takes the first window ending at or after the moment; a moment before the first sample
    // therefore gets the first window's rate.
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].seconds >= seconds) {
            const double dt = samples[i].seconds - samples[i - 1].seconds;
            return dt > 0 ? (samples[i].earned - samples[i - 1].earned) / dt : 0;
        }
    return 0;
}
