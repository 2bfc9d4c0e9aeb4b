// The texts of the current language, one map from text ID to text per table.
#pragma once

#include <map>
#include <string>

using TextMap = std::map<std::string, std::string>;

struct LanguageInfor {
    TextMap VehicleInfor;
    TextMap Upgrades;
    TextMap Boosts;
    TextMap Shop;
    TextMap Settings;
    TextMap Achievements;
    TextMap UnitStr;
};
