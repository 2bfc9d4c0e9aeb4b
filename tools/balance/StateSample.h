// One look at a running game, read from a state dump that the game wrote on cue: what the
// player owns, what the line has paid so far and what the next purchases cost. Amounts are in
// cash units (the store's thousandths divided by 1000) as doubles: the report compares and
// plots them and never pays with them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct StateSample {
    double seconds = 0;               // game time of the look
    std::vector<double> ownedWorths;  // current worth of each owned kind, in kind order
    std::vector<int> partLevels;      // level of each machine part, in list order
    double spawnInterval = 0;         // seconds between waves
    double cash = 0;
    double earned = 0;  // everything the line has paid: lifetime cash plus the waiting income
    int level = 1;
    double diamonds = 0;
    // The next price of every kind (locked ones too) and of every part: each purchase moves one.
    std::vector<double> kindPrices, partPrices;

    int kinds() const { return static_cast<int>(ownedWorths.size()); }
    double sumWorth() const;
    int partLevelSum() const;
};

// Reads a dump written by the game's `dumpstate`; an error names the file and what was wrong.
std::optional<StateSample> ReadStateSample(const std::filesystem::path& dump, double seconds,
                                           std::string* error);
