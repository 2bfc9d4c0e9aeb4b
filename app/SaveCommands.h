// The save tools of the command line, run instead of the game and without its window:
// --export-save FILE, --import-save FILE, --list-backups and --restore-backup NAME. Listing
// and restoring backups need nothing of the game but its data folder, so they work when the
// game itself cannot start (its own files broken, a save it trips on); a restore then checks
// only that the backup is a readable settings database, and says so.
#pragma once

#include <optional>

#include "app/AppOptions.h"

// The exit code when the command line asked for a save tool (0 when it did its work), or
// nothing when it asked for the game.
std::optional<int> RunSaveCommand(const AppOptions& options, const char* argv0);
