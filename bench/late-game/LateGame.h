// A player late in the game, made through the game's own purchases: past the tutorial, all
// fifteen vehicle kinds owned, every machine part at its top level, plenty of cash. The
// benchmarks boot from it and tools/measure-*.sh start a real process from it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace late_game {

// The settings store's keys and values of that player: texts, and numbers apart. Made once
// per program (a boot of the game in a store of its own) and kept.
struct Save {
    std::map<std::string, std::string> texts;
    std::map<std::string, float> numbers;
    std::string error;  // empty when the save was made
};
const Save& TheSave();

// Leaves the save in a fresh settings store in memory, for a GameHarness with keepPrefs.
void PutInMemory(const Save& save);
// Writes it as the database of a data folder (the folder's old database is replaced).
bool WriteToFolder(const Save& save, const std::filesystem::path& dir, std::string* error);

}  // namespace late_game
