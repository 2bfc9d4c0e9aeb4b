// The game itself, started several times in one data folder with host settings that once
// crashed it, hung it or made it read without end: every start gets through and quits on its
// own, says what was wrong in its log, and the logs of the earlier starts are still there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"

extern char** environ;

using testing_support::FileBytes;
using testing_support::ScratchFolder;
using testing_support::WriteFile;

namespace fs = std::filesystem;

namespace {

// Runs the game headless for a few frames; its exit code, or -1 when it had to be killed
// after the time allowed.
int RunGame(const fs::path& dataDir, std::vector<std::string> extra = {}) {
    const std::string binary = std::string(SCRAPLINE_TEST_BINARY_DIR) + "/scrapline";
    std::vector<std::string> args = {binary, "--headless", "--fast",        "--frames",
                                     "20",   "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << binary;
        return -2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Contains(const fs::path& file, const std::string& part) {
    return FileBytes(file).find(part) != std::string::npos;
}

TEST(Starts, BadHostSettingsNeverStopAStartAndEveryStartsLogIsKept) {
    ScratchFolder data;
    const fs::path host = data / "host.json";

    ASSERT_EQ(mkfifo(host.c_str(), 0600), 0);
    EXPECT_EQ(RunGame(data.path()), 0) << "host.json a FIFO";

    fs::remove(host);
    fs::create_symlink("/dev/zero", host);
    EXPECT_EQ(RunGame(data.path()), 0) << "host.json a link to /dev/zero";

    fs::remove(host);
    std::string deep = "{\"params\":";
    for (int i = 0; i < 10000; ++i)
        deep += "{\"a\":";
    WriteFile(host, deep + "1" + std::string(10001, '}'));
    EXPECT_EQ(RunGame(data.path()), 0) << "host.json nested 10000 deep";

    WriteFile(host, R"({"video":"never"})");
    EXPECT_EQ(RunGame(data.path(), {"--host-params", std::string(50000, '[')}), 0)
        << "--host-params nested 50000 deep";

    const std::string name = (data / "host.json").string();
    EXPECT_TRUE(Contains(data / "scrapline.log",
                         "--host-params nests deeper than 64 levels; the game starts without "
                         "remote parameters"));
    EXPECT_TRUE(Contains(data / "scrapline.log.1", name + " nests deeper than 64 levels"));
    EXPECT_TRUE(Contains(data / "scrapline.log.2", name + " is a character device"));
    EXPECT_TRUE(Contains(data / "scrapline.log.3", name + " is a FIFO"));
    EXPECT_FALSE(fs::exists(data / "scrapline.log.4"));
}

}  // namespace
