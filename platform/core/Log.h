// The engine's log: errors and warnings, to standard error and to a file in the data folder.
// Texts are written exactly as given.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class Log {
  public:
    // Sends the log to standard error and, when a path is given, to that file too.
    static void Init(const std::filesystem::path& file = {});
    static void Error(std::string_view text);
    static void Warning(std::string_view text);
    static void Info(std::string_view text);
    // Counts of lines written since start-up (tests look at what went wrong).
    static int errorCount();
    static int warningCount();
};

}  // namespace platform
