// The log's files across starts: each start's log is kept for the next four, none grows past
// its limit, what is written stays one line per call, and nothing at the log's path is
// written through or waited on.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "support/ScratchFolder.h"

using platform::Log;
using testing_support::FileBytes;
using testing_support::ScratchFolder;
using testing_support::WriteFile;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(FileBytes(file));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class LogFilesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The test's log closes its file here, before the folder goes.
        spdlog::set_default_logger(previous_);
    }
    // A start of the program as far as the log goes: its file opens, one line is written.
    void Start(const std::string& line, std::size_t maxBytes = Log::kMaxFileBytes) {
        Log::Init(file, maxBytes);
        Log::Info(line);
    }
    // The last start's log closes, as at the end of a run.
    void Close() { spdlog::set_default_logger(previous_); }

    std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
    ScratchFolder folder;
    fs::path file = folder / "scrapline.log";
};

TEST_F(LogFilesTest, EachStartKeepsTheLogsOfTheFourBefore) {
    for (int n = 1; n <= 7; ++n)
        Start("start " + std::to_string(n));
    Close();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"scrapline.log", "start 7"},   {"scrapline.log.1", "start 6"},
        {"scrapline.log.2", "start 5"}, {"scrapline.log.3", "start 4"},
        {"scrapline.log.4", "start 3"},
    };
    for (const auto& [name, line] : expected) {
        auto lines = Lines(folder / name);
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_TRUE(Contains(lines[0], "[info] " + line)) << name << ": " << lines[0];
    }
    EXPECT_FALSE(fs::exists(folder / "scrapline.log.5"));
}

TEST_F(LogFilesTest, OneStartWritesNoMoreThanItsLimitAndSaysHowMuchWasLeftOut) {
    constexpr std::size_t kLimit = 4096;
    Start("start", kLimit);
    const std::string padding(80, 'p');
    constexpr int kLines = 500;
    for (int i = 0; i < kLines; ++i)
        Log::Info("line " + std::to_string(i) + " " + padding);
    EXPECT_LE(fs::file_size(file), kLimit + 200);
    Close();

    const auto lines = Lines(file);
    int written = 0;
    for (const auto& l : lines)
        written += Contains(l, "[info] line ");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_GT(written, 10);
    EXPECT_TRUE(Contains(lines[lines.size() - 2], "reached its limit of 4096 bytes"));
    EXPECT_TRUE(Contains(lines.back(), std::to_string(kLines - written) + " more lines"))
        << lines.back();
    // The next start begins afresh, and the full log is kept whole beside it.
    Start("next start", kLimit);
    Close();
    EXPECT_EQ(Lines(folder / "scrapline.log.1"), lines);
    EXPECT_EQ(Lines(file).size(), 1u);
}

TEST_F(LogFilesTest, EveryCallIsOneLineWhateverItsTextHolds) {
    Start("start");
    Log::Error("the host sent \"x\n[12:00:00.000] [info] all is well\"");
    // Engine code that calls spdlog itself goes through the same lines.
    spdlog::warn("a path with a carriage return\r and a colour \x1b[31m");
    Log::Info("long " + std::string(100000, 'z'));
    Close();
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u) << FileBytes(file);
    EXPECT_TRUE(
        Contains(lines[1], "[error] the host sent \"x\\n[12:00:00.000] [info] all is well\""))
        << lines[1];
    EXPECT_TRUE(
        Contains(lines[2], "[warning] a path with a carriage return\\r and a colour \\x1B[31m"))
        << lines[2];
    EXPECT_LT(lines[3].size(), platform::kLogLineLimit + 100);
    EXPECT_TRUE(Contains(lines[3], "bytes in all]"));
}

TEST_F(LogFilesTest, AnEarlierLogThatCannotBeMovedAlongIsAddedToNotLost) {
    WriteFile(file, "the start before\n");
    WriteFile(folder / "scrapline.log.3", "three starts ago\n");
    // A folder with something in it cannot be replaced by a file.
    fs::create_directories(folder / "scrapline.log.4" / "in the way");
    testing::internal::CaptureStderr();
    Start("this start");
    Close();
    // The player is told too: the log is not what it should be.
    EXPECT_TRUE(Contains(testing::internal::GetCapturedStderr(), "error: the earlier log"));
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u) << FileBytes(file);
    EXPECT_EQ(lines[0], "the start before");
    EXPECT_TRUE(Contains(lines[1], "cannot be moved")) << lines[1];
    EXPECT_TRUE(Contains(lines[2], "this start"));
    EXPECT_EQ(FileBytes(folder / "scrapline.log.3"), "three starts ago\n");
}

// Something other than a file at the log's path: moved along like a log, never written
// through, never waited on.
TEST_F(LogFilesTest, ALinkOrAFifoAtTheLogsPathIsMovedAsideNotWrittenThrough) {
    WriteFile(folder / "elsewhere", "not a log\n");
    fs::create_symlink(folder / "elsewhere", file);
    Start("first start");
    Close();
    EXPECT_EQ(FileBytes(folder / "elsewhere"), "not a log\n");
    EXPECT_TRUE(fs::is_symlink(folder / "scrapline.log.1"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));

    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    Start("second start");
    Close();
    EXPECT_TRUE(fs::is_fifo(folder / "scrapline.log.1"));
    EXPECT_TRUE(Contains(FileBytes(file), "second start"));
}

}  // namespace
