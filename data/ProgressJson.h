// The JSON text of each progress key, built from the store in the layout the loaders read
// (keys in the order the game has always written them).
#pragma once

#include <string>

namespace ProgressJson {

std::string UserData();          // the regular save: no "IsinGuidance"
std::string FirstRunUserData();  // a new player's: with "IsinGuidance" true
std::string LevelData();
std::string PartsUserdData();  // visible rows, then the two data rows
std::string TimeBuffs();
std::string AchievementsData();

}  // namespace ProgressJson
