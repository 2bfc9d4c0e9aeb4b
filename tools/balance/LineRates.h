// What the real line pays per second for a unit of owned worth, by the number of kinds owned
// and how far the parts are levelled: measured in the first sittings (the parts as the player
// had them) and in short runs from saves with every part at its top. The later days' model
// reads its income from here; nothing in it is a formula of the line.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DayOne.h"

class RateTable {
  public:
    void AddFirstSitting(const DayOne& day, int partLevelsInAll);
    void AddTopParts(int kinds, double paid, double worthSeconds);

    // Income per second per unit of owned worth. `partShare` is the share of all part levels
    // bought: between the first sitting's share and the top, the two measurements are joined
    // by a straight line; a kind count measured only one way uses that.
    double PerWorth(int kinds, double partShare) const;

    struct Row {
        int kinds = 0;
        double sittingPerWorth = 0, sittingShare = 0, sittingSeconds = 0;
        double topPerWorth = 0;
    };
    std::vector<Row> Rows() const;

  private:
    struct Sum {
        double paid = 0, worthSeconds = 0, shareSeconds = 0, seconds = 0;
        double perWorth() const { return worthSeconds > 0 ? paid / worthSeconds : 0; }
        double share() const { return seconds > 0 ? shareSeconds / seconds : 0; }
    };
    std::map<int, Sum> sitting_, top_;
};

// Writes into `dataDir` the save of a player past the tutorial who owns the first `kinds`
// kinds (each bought once, no cash) and has every part at its top level, through the game's
// own purchases. False, with the reason, when the game could not be booted or saved.
bool WriteTopPartsSave(const std::filesystem::path& dataDir, int kinds, std::string* error);
