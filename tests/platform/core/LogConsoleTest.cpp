// The terminal shows the player's lines only; the log file keeps every line at its level.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "core/Log.h"
#include "support/ScratchFolder.h"

using platform::Log;
using testing_support::FileBytes;
using testing_support::ScratchFolder;

namespace {

// Log::Init replaces spdlog's process-wide default logger, so the fixture holds on to the one from
// before and puts it back, or later tests would log through this one's.
class LogConsoleTest : public ::testing::Test {
  protected:
    void TearDown() override { spdlog::set_default_logger(previous_); }

    // What one start writes to the terminal for the same lines, with or without a log file.
    std::string Terminal(bool withFile) {
        // Capturing starts before Init, so anything Init itself prints counts as terminal output
        // too.
        testing::internal::CaptureStderr();
        Log::Init(withFile ? folder / "scrapline.log" : std::filesystem::path{});
        Log::Tell("Scrapline: saves and log in /home/player/.local/share/scrapline");
        Log::Error("---------怎么是 zero' ----------");
        Log::Warning("图片名:Car9;在图集中找不到");
        Log::Info("loading 40%");
        spdlog::error("a line written to spdlog straight: {}", 7);
        Log::TellError("the progress could not be saved; it stays pending for the next save");
        // Flushed before the capture ends, so that no buffered line is missing from the result.
        spdlog::default_logger()->flush();
        return testing::internal::GetCapturedStderr();
    }

    // Initialised when the fixture is built, before a test body can call Init.
    std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
    ScratchFolder folder;
};

TEST_F(LogConsoleTest, TheTerminalGetsThePlayersLinesAndTheFileKeepsEveryLineAtItsLevel) {
    // Compared whole, so a single extra line fails the test. Only Tell and TellError get through,
    // the latter with an "error: " prefix.
    EXPECT_EQ(Terminal(true),
              "Scrapline: saves and log in /home/player/.local/share/scrapline\n"
              "error: the progress could not be saved; it stays pending for the next save\n");
    spdlog::set_default_logger(previous_);  // closes the file
    const std::string file = FileBytes(folder / "scrapline.log");
    for (const char* line :
         {"[info] Scrapline: saves and log in", "[error] ---------怎么是 zero' ----------",
          "[warning] 图片名:Car9;在图集中找不到", "[info] loading 40%",
          "[error] a line written to spdlog straight: 7",
          "[error] the progress could not be saved"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " is not in\n" << file;
}

TEST_F(LogConsoleTest, WithoutALogFileTheTerminalIsTheOnlyRecordAndGetsEverything) {
    const std::string terminal = Terminal(false);
    // Warnings and errors carry their level as a prefix here, while the file writes it in
    // brackets. Only the presence of each line is checked, not the order.
    for (const char* line :
         {"Scrapline: saves and log in", "error: ---------怎么是 zero'", "warning: 图片名:Car9",
          "loading 40%", "error: a line written", "error: the progress could not be saved"})
        EXPECT_NE(terminal.find(line), std::string::npos) << line << " is not in\n" << terminal;
}

}  // namespace
