// The first hour of the designed curve, played for real: the game as a process (the autoplay
// taking no reward offer, headless, fast-forward, seeded) from a fresh data folder, with state
// dumps on cue. At fixed game times it owns the kinds the designed curve (docs/balance.md) owns
// then, allowing each kind to come up to a quarter of its designed time early or late: the times
// are chosen between those windows, so the count is exact. A slower line or dearer tables show here
// first; so does a curve that runs ahead of the design.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGame = fs::path(SCRAPLINE_TEST_BINARY_DIR) / "scrapline";

struct Mark {
    double minutes;
    int kinds;
    const char* why;
};

// Designed: the 2nd kind at 2.5 min, the 3rd at 7, the 4th at 18, the 5th at 45, the 6th at 96.
const Mark kMarks[] = {
    {4, 2, "the 2nd kind (designed 2.5 min, by 3.1) and not the 3rd (designed 7, from 5.3)"},
    {12, 3, "the 3rd kind (designed 7 min, by 8.8) and not the 4th (designed 18, from 13.5)"},
    {30, 4, "the 4th kind (designed 18 min, by 22.5) and not the 5th (designed 45, from 33.8)"},
    {60, 5, "the 5th kind (designed 45 min, by 56) and not the 6th (designed 96, from 72)"},
};

int PlayTheGame(const fs::path& dataDir, const fs::path& script, double seconds) {
    pid_t child = fork();
    if (child == 0) {
        // What the game prints goes to a file beside its data folder, read on failure.
        int out = open((dataDir.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        // A sanitizer build's leak check knows fontconfig's one-off leak, as the test
        // programs do.
        const std::string suppressions = std::string("suppressions=") + SCRAPLINE_TEST_SOURCE_DIR +
                                         "/support/lsan-suppressions.txt";
        setenv("LSAN_OPTIONS", suppressions.c_str(), 0);
        const std::string dir = dataDir.string(), cues = script.string(),
                          time = std::to_string(seconds);
        execl(kGame.c_str(), kGame.c_str(), "--headless", "--fast", "--autoplay",
              "--autoplay-offers", "none", "--host-video", "delay", "--seed", "20240611",
              "--seconds", time.c_str(), "--data-dir", dir.c_str(), "--script", cues.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int OwnedKinds(const fs::path& dump) {
    std::ifstream in(dump);
    auto state = nlohmann::json::parse(in, nullptr, false);
    if (!state.is_object() || !state.contains("_ballOptionData")) return -1;
    int owned = 0;
    for (const auto& row : state["_ballOptionData"])
        owned += row.value("IsUpgrades", false) ? 1 : 0;
    return owned;
}

}  // namespace

TEST(FirstHourCurve, TheAutoplayOwnsTheDesignedKindsAtFixedTimes) {
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    testing_support::ScratchFolder folder;
    const fs::path script = folder / "cues.script";
    {
        std::ofstream out(script);
        double at = 0;
        for (const Mark& m : kMarks) {
            out << "wait " << m.minutes * 60 - at << "\ndumpstate \""
                << (folder / (std::to_string(int(m.minutes)) + ".json")).string() << "\"\n";
            at = m.minutes * 60;
        }
    }
    const double last = kMarks[std::size(kMarks) - 1].minutes * 60;
    ASSERT_EQ(PlayTheGame(folder / "data", script, last + 2), 0)
        << "the game failed:\n"
        << testing_support::FileBytes(folder / "data.out");
    for (const Mark& m : kMarks) {
        const int owned = OwnedKinds(folder / (std::to_string(int(m.minutes)) + ".json"));
        EXPECT_EQ(owned, m.kinds) << "at " << m.minutes << " min of play the autoplay owns "
                                  << owned << " kinds; expected " << m.why;
    }
}
