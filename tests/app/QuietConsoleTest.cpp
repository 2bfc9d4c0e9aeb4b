// A run's terminal: one line at start-up naming the data folder, and nothing of what the game
// writes to its log for itself; the log keeps those lines, word for word at their level.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

extern char** environ;

using testing_support::FileBytes;
using testing_support::ScratchFolder;

namespace fs = std::filesystem;

namespace {

// Plays two minutes with the automatic player (tutorial, videos, purchases), the terminal's
// output going to `console`; the exit code.
int Play(const fs::path& dataDir, const fs::path& console) {
    const std::string binary = std::string(SCRAPLINE_TEST_BINARY_DIR) + "/scrapline";
    std::vector<std::string> args = {binary,       "--headless",    "--fast", "--autoplay",
                                     "--seconds",  "120",           "--seed", "7",
                                     "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t out;
    posix_spawn_file_actions_init(&out);
    posix_spawn_file_actions_addopen(&out, 1, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&out, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &out, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&out);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(QuietConsole, ARunTellsThePlayerWhereItsDataIsAndLeavesTheDiagnosticsToTheLog) {
    ScratchFolder data;
    const fs::path console = data / "console.txt";
    ASSERT_EQ(Play(data / "player", console), 0) << FileBytes(console);
    EXPECT_EQ(FileBytes(console),
              "Scrapline: saves and log in " + (data / "player").string() + "\n");
    const std::string log = FileBytes(data / "player" / "scrapline.log");
    // The host's messages are logged as the game has always logged them.
    EXPECT_NE(log.find("[error] 接收的信息 ----- "), std::string::npos) << log;
    EXPECT_NE(log.find("[info] Scrapline: saves and log in "), std::string::npos);
}

}  // namespace
