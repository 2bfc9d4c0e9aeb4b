// The engine's log: errors and warnings, to standard error and to a file in the data folder.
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

    // Sends the log to standard error and, when a path is given, to that file too (the logs
    // of earlier starts are moved along first).
    static void Init(const std::filesystem::path& file = {},
                     std::size_t maxFileBytes = kMaxFileBytes);
    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    static void Info(std::string_view text);
    // Counts of lines written since start-up (tests look at what went wrong).
    static int errorCount();
    static int warningCount();
};

}  // namespace platform
