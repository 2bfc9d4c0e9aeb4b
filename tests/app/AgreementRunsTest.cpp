// The agreement and the runs that play by themselves, with the game itself: a script plays past
// it (and stores nothing), `--ask-agreement` shows it, accepted once per data folder, and the
// automatic player accepts it through the pointer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "store/SettingsStore.h"
#include "support/ScratchFolder.h"

extern char** environ;

using testing_support::ScratchFolder;
using testing_support::WriteFile;

namespace fs = std::filesystem;

namespace {

// The game headless and fast in `data` with `extra`; its exit code (-1 when it hung).
int RunGame(const fs::path& data, std::vector<std::string> extra) {
    const std::string binary = std::string(SCRAPLINE_TEST_BINARY_DIR) + "/scrapline";
    std::vector<std::string> args = {binary, "--headless", "--fast", "--data-dir", data.string()};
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
    const int spawned = posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -2;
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

std::string Accepted(const fs::path& data) {
    platform::SettingsStore store(data / "scrapline.db");
    return store.GetString("AgreementAccepted");
}

const std::string kAgreement = "UI_Canvas/UI/EUAgreement";
const std::string kTutorial = "UI_Canvas/UI/UIGuidanceMask";

TEST(AgreementRuns, AScriptPlaysPastItAndStoresNothing) {
    ScratchFolder data;
    WriteFile(data / "run.script", "waitfor " + kTutorial + " 10\nquit\n");
    EXPECT_EQ(RunGame(data.path(), {"--script", (data / "run.script").string()}), 0);
    EXPECT_EQ(Accepted(data.path()), "");
}

TEST(AgreementRuns, AskedBeforeTheTutorialAndOncePerDataFolder) {
    ScratchFolder data;
    WriteFile(data / "first.script", "waitfor " + kAgreement + " 10\nwait 1\nclick " + kAgreement +
                                         "/Background_0/ContinueButton\nwaitfor " + kTutorial +
                                         " 10\nquit\n");
    EXPECT_EQ(
        RunGame(data.path(), {"--ask-agreement", "--script", (data / "first.script").string()}), 0);
    EXPECT_EQ(Accepted(data.path()), "1");
    // The next start goes straight to the tutorial: it would wait behind a second agreement.
    WriteFile(data / "second.script", "waitfor " + kTutorial + " 10\nquit\n");
    EXPECT_EQ(
        RunGame(data.path(), {"--ask-agreement", "--script", (data / "second.script").string()}),
        0);
}

TEST(AgreementRuns, TheAutomaticPlayerAcceptsItThroughThePointer) {
    ScratchFolder data;
    EXPECT_EQ(RunGame(data.path(), {"--autoplay", "--seconds", "20"}), 0);
    EXPECT_EQ(Accepted(data.path()), "1");
}

}  // namespace
