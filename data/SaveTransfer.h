// Moving the whole saved game in and out as a save code (SaveCode.h): export writes the code
// of what the settings store holds; import checks a code completely (its form, then every
// value with the game's own loaders, SaveCheck.h) before anything changes, keeps the current
// database as a backup (SaveBackups.h), and only then replaces the saved keys with the code's
// in one transaction. Keys the store set aside as damaged are the player's and stay.
//
// These work on the settings store that is open (Prefs); the running game restarts its scene
// after an import so that no save of the old state can follow it (GameRestart.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/SaveCode.h"

namespace SaveTransfer {

// The code's file in the data folder, written by every export and read by the game's import.
inline constexpr const char* kCodeFile = "save-code.txt";

// The code of the saved game as the store holds it.
std::string CurrentCode();

struct Outcome {
    bool ok = false;
    SaveCode::Fault fault = SaveCode::Fault::None;
    std::string message;  // for the player: what was done, or what was wrong
    std::string backup;   // the backup of the save an import replaced
};

// Writes the current code to `file` (replacing it whole, never half-written).
Outcome ExportToFile(const std::filesystem::path& file);
// The code in `file`, read within the code's limits; an empty `error` when it was read.
std::string ReadCodeFile(const std::filesystem::path& file, std::string& error);
// Checks `code` and, when it can be loaded, puts it in place of the saved game of `dataDir`.
Outcome Import(std::string_view code, const std::filesystem::path& dataDir);

}  // namespace SaveTransfer
