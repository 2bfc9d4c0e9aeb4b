// The game in a window (SDL's dummy video driver) that is hidden as minimising hides it: no
// frames run while it is hidden, and a SIGTERM then still quits at once, as a player quitting
// would, with the progress saved and the state written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"

extern char** environ;

using testing_support::ScratchFolder;
namespace fs = std::filesystem;

namespace {

TEST(PausedWindow, HiddenItRunsNoFramesAndASigtermStillQuitsAndSaves) {
    ScratchFolder data;
    const fs::path script = data / "hide.script";
    std::ofstream(script) << "wait 1\nhidewindow\n";
    const fs::path state = data / "state.json";
    const std::string binary = std::string(SCRAPLINE_TEST_BINARY_DIR) + "/scrapline";
    // Two and a half seconds of frames: a run that kept playing would be over long before
    // the signal comes.
    std::vector<std::string> args = {binary,         "--data-dir",    data.path().string(),
                                     "--script",     script.string(), "--dump-state",
                                     state.string(), "--frames",      "150"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A window without a display: the dummy drivers, whatever this process was started with.
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = 0;
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);

    // Started, hidden after a second of play, then left hidden for a few seconds more: it is
    // still there, its frames not yet played.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the hidden game went on playing frames";
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const auto signalled = std::chrono::steady_clock::now();
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - signalled > std::chrono::seconds(10)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "the hidden game did not quit on SIGTERM";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double quitSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_LT(quitSeconds, 2.0) << "a paused game quits without waiting for the window";

    // It quit as a player would: the state written, the progress saved.
    EXPECT_TRUE(fs::exists(state)) << "no state written at the quit";
    EXPECT_TRUE(fs::exists(data / "scrapline.db"));
}

}  // namespace
