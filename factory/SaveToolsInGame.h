// The save tools as the running game offers them (the settings list's rows and their panels):
// export to the data folder's code file and the clipboard, import from either, restore a
// backup. A save that replaces the running game's is written first and then the game starts
// over from it (GameRestart.h), so no save of the state on screen can follow and overwrite
// it. Everything the player reads is in their language; the log keeps the details.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/SaveBackups.h"

namespace SaveToolsInGame {

struct Result {
    bool ok = false;
    std::string text;  // for the player, in their language
};

// The data folder of the open store; empty when the game runs without a save file.
std::filesystem::path DataDir();

// Saves the progress, then writes the code to the code file and to the clipboard.
Result Export();
Result ImportFromClipboard();
Result ImportFromFile();
std::vector<SaveBackups::Entry> Backups();
Result Restore(const std::string& name);

}  // namespace SaveToolsInGame
