// The engine's log. The file in the data folder keeps every line verbatim at its level; the
// terminal (standard error) gets only what a player needs there: the lines written with Tell
// and TellError (start-up, where the data folder is, problems the player should know about).
// Diagnostics, whatever their level, stay in the file. Without a file the terminal gets all.
// Each text is written as one line: a newline or another control character in it shows as an
// escape and an over-long line is cut (core/LogText.h), so nothing written can pass for a
// line of its own. Values that come from outside (messages, file contents, paths, keys) go
// through LogValue first, which cuts them much shorter. The file of each start is kept for
// the next few starts, and no start writes more than a set amount to it (core/LogFiles.h).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "core/LogText.h"

namespace platform {

class Log {
  public:
    // How many starts' logs the folder keeps: this one and the ones before it.
    static constexpr int kKeptStarts = 5;
    // What one start writes to its file at most: well over a day of play.
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

    // Sends the log to the file at the path (the logs of earlier starts are moved along first)
    // and the player's lines to standard error too; without a path, everything to standard
    // error.
    static void Init(const std::filesystem::path& file = {},
                     std::size_t maxFileBytes = kMaxFileBytes);
    // For the log file.
    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    static void Info(std::string_view text);
    // For the player at the terminal as well: an information line, and a problem of the
    // game's own that the player should know about (the save cannot be written, a file of
    // theirs is damaged). Both are in the file too, at info and error level.
    static void Tell(std::string_view text);
    static void TellError(std::string_view text);
    // Counts of lines written since start-up (tests look at what went wrong).
    static int errorCount();
    static int warningCount();
};

}  // namespace platform
