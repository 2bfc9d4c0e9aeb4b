// What one measured first sitting tells: when each kind was first owned, what the line paid
// per second for each mix of owned kinds and part levels, how much of that reached the cash
// (the gather video doubles a collection), what was bought when, and the longest stretch in
// which nothing was.
#pragma once

#include <map>
#include <vector>

#include "ShippedTables.h"
#include "StateSample.h"

struct MixRate {
    int kinds = 0;
    int partLevels = 0;
    double spawnInterval = 0;
    double seconds = 0;       // time spent in this mix
    double paid = 0;          // what the line paid in that time
    double worthSeconds = 0;  // owned worth times time

    // Line income per second per unit of owned worth, and per second.
    double perWorth() const { return worthSeconds > 0 ? paid / worthSeconds : 0; }
    double income() const { return seconds > 0 ? paid / seconds : 0; }
};

struct DayOne {
    std::vector<double> kindSeconds;  // first owned (between two looks: the middle), -1: never
    std::vector<MixRate> mixes;       // in the order met
    double gatherFactor = 1;          // cash received per unit the line paid
    std::vector<double> purchases;    // when something was bought (the look that showed it)
    double longestQuiet = 0;          // longest stretch without a purchase
    double longestQuietFrom = 0;
};

DayOne ReadDayOne(const std::vector<StateSample>& samples, const ShippedTables& factors,
                  int kindCount);

// The line income per second around a moment (the samples' window that holds it), 0 if none.
double IncomeAt(const std::vector<StateSample>& samples, double seconds);
