// The game is killed at random moments while it plays and saves, again and again. After every
// kill the settings file passes SQLite's integrity check, opens without damage, and holds a
// state no older than the last save that was seen complete while the game ran; the next run
// goes on from there.
//
// The game runs as a real process (the autoplay, headless, fast), started on the save of a
// returning player; a second connection watches the file between kills, as another program
// would. 50 kills by default; more with SCRAPLINE_KILL_ROUNDS, for example
//   SCRAPLINE_KILL_ROUNDS=1000 build/tests/scrapline_tests --gtest_filter='GameKill.*'
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "harness/GameHarness.h"
#include "platform/store/StoreTestSupport.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const fs::path kGame = fs::path(SCRAPLINE_TEST_BINARY_DIR) / "scrapline";

int Rounds() {
    const char* text = std::getenv("SCRAPLINE_KILL_ROUNDS");
    int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 50;
}

// What a save holds that only ever grows while the game is played.
struct Saved {
    long long timeInApp = -1;  // seconds played, from the achievement counters
    std::string cash;
};

// Reads the committed "UserData" through a connection of its own, read-only; nothing when
// the file or the key is not there yet, or the game holds the file for a moment.
std::optional<Saved> Peek(const fs::path& db) {
    sqlite3* raw = nullptr;
    std::optional<Saved> result;
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(raw, 200);
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(raw, "SELECT text_value FROM settings WHERE key = 'UserData'", -1,
                               &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            auto user = nlohmann::json::parse(text ? text : "", nullptr, false);
            if (user.is_object() && user.contains("jachievement")) {
                Saved s;
                s.timeInApp =
                    std::stoll(user["jachievement"].value("_TimeInApp", std::string("-1")));
                s.cash = user.value("_currentMoney", std::string());
                result = s;
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(raw);
    return result;
}

pid_t StartGame(const fs::path& dataDir, int seed) {
    pid_t child = fork();
    if (child != 0) return child;
    int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    const std::string dir = dataDir.string(), seedText = std::to_string(seed);
    execl(kGame.c_str(), kGame.c_str(), "--headless", "--fast", "--autoplay", "--seconds", "100000",
          "--host-video", "never", "--seed", seedText.c_str(), "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
}

// The save of a player past the tutorial who owns the first two kinds, in `db`.
void WriteReturningPlayer(const fs::path& db) {
    GameHarness::SaveReturningPlayer({0, 1}, "50000000");
    std::map<std::string, std::string> saved;
    for (const std::string& key : platform::Prefs::Keys())
        if (!platform::Prefs::GetString(key).empty()) saved[key] = platform::Prefs::GetString(key);
    platform::SettingsStore store(db);
    for (const auto& [key, value] : saved)
        store.SetString(key, value);
    ASSERT_TRUE(store.Save()) << store.LastError();
    GameHarness::ResetGlobals();
    platform::Prefs::Close();
}

TEST(GameKill, EveryKillLeavesTheLastCompletedSave) {
    ASSERT_TRUE(fs::exists(kGame)) << kGame;
    store_test::TempFolder folder;
    const fs::path db = folder.path() / "scrapline.db";
    WriteReturningPlayer(db);
    Saved last = *Peek(db);

    std::mt19937 random(20261225);
    // Kills fall anywhere from the start to well past the first save, whatever the speed of
    // this build: the first run is timed to its first save.
    std::chrono::milliseconds window = 1200ms;
    int roundsWithASave = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto started = std::chrono::steady_clock::now();
        pid_t child = StartGame(folder.path(), round);
        ASSERT_GT(child, 0);
        const auto killAt =
            round == 0
                ? started + 120s
                : started + std::uniform_int_distribution<long>(0, window.count())(random) * 1ms;
        Saved seen = last;
        while (std::chrono::steady_clock::now() < killAt) {
            if (auto now = Peek(db); now && now->timeInApp > seen.timeInApp) {
                seen = *now;
                if (round == 0) {
                    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started);
                    window = std::max(window, 2 * took);
                    break;
                }
            }
            std::this_thread::sleep_for(5ms);
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game stopped on its own, exit code "
            << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        {
            store_test::RawConnection raw(db);
            ASSERT_EQ(raw.QueryText("PRAGMA integrity_check"), "ok");
        }
        {
            platform::SettingsStore store(db);
            ASSERT_TRUE(store.IsPersistent()) << store.LastError();
            EXPECT_TRUE(store.RecoveredFrom().empty());
            for (const std::string& key : store.Keys())
                EXPECT_EQ(key.find(".damaged-"), std::string::npos) << key;
        }
        std::optional<Saved> after = Peek(db);
        ASSERT_TRUE(after);
        // Nothing a completed save held is gone, and the game went on from the last run.
        EXPECT_GE(after->timeInApp, seen.timeInApp);
        if (after->timeInApp > last.timeInApp) ++roundsWithASave;
        last = *after;
    }
    RecordProperty("rounds_with_a_save", roundsWithASave);
    // Most runs live long enough to save: the check above is not vacuous.
    EXPECT_GT(roundsWithASave, rounds / 3);
}

}  // namespace
