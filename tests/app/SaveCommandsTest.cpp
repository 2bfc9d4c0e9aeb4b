// The save tools of the command line, run as a player would run them: the game's own files
// broken so that it cannot start, and yesterday's backup still restores; a code that is not
// good is refused with a non-zero exit and the save stays.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "store/SettingsStore.h"
#include "support/ScratchFolder.h"

using testing_support::ScratchFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// The exit code stays -1 when the pipe cannot be opened or the command did not exit by itself, so
// neither case can pass for a success.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

// The game with `args`, its standard output and error together.
GameRun Game(const std::string& args) {
    // The line goes through the shell: the binary's path is quoted here, but `args` is passed as
    // it stands, so callers wrap their paths in Quoted. popen reads standard output only, hence
    // the 2>&1.
    const std::string command =
        "'" + std::string(SCRAPLINE_TEST_BINARY_DIR) + "/scrapline' " + args + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    // Read to the end before pclose: a game still writing into a full pipe would otherwise block.
    // The buffer has no terminating zero, so the count goes with it.
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe))
        run.output.append(buf, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code itself.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep spaces and dollar signs from the shell; the path must not hold a single quote
// itself.
std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The store lives only for this call, so the test has none open when it copies the file or runs
// the game on it.
void SaveCash(const fs::path& db, const std::string& cash) {
    platform::SettingsStore store(db);
    store.SetString("Cash", cash);
    ASSERT_TRUE(store.Save());
}

std::string SavedCash(const fs::path& db) {
    platform::SettingsStore store(db);
    return store.GetString("Cash");
}

}  // namespace

TEST(SaveCommands, YesterdaysBackupRestoresWhileTheGameCannotStart) {
    ScratchFolder data, brokenResources;
    const fs::path db = data / "scrapline.db";
    SaveCash(db, "yesterday");
    fs::create_directories(data / "backups");
    const std::string yesterday = "save-20261224-210000-hourly.db";
    // Copied between the two saves, so the backup and the live file hold different cash and a
    // restore that did nothing would show.
    fs::copy_file(db, data / "backups" / yesterday);
    SaveCash(db, "today, damaged somehow");

    // The game's tables are missing: it cannot start.
    const std::string dirs =
        "--data-dir " + Quoted(data.path()) + " --resources " + Quoted(brokenResources.path());
    // Proves the premise: the commands below use the same `dirs` with which a normal start fails.
    EXPECT_NE(Game("--headless --frames 5 " + dirs).exitCode, 0);

    const GameRun list = Game("--list-backups " + dirs);
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find(yesterday), std::string::npos) << list.output;
    // The time comes from the backup's name: 20261224-210000 is listed as 2026-12-24 21:00:00.
    EXPECT_NE(list.output.find("2026-12-24 21:00:00"), std::string::npos) << list.output;

    const GameRun restore = Game("--restore-backup " + yesterday + " " + dirs);
    EXPECT_EQ(restore.exitCode, 0) << restore.output;
    EXPECT_NE(restore.output.find("as a database only"), std::string::npos) << restore.output;
    EXPECT_EQ(SavedCash(db), "yesterday");
    EXPECT_NE(Game("--list-backups " + dirs).output.find("before-restore"), std::string::npos);

    // Seen from the backups folder this path leads to the live save, which exists, so the refusal
    // is not for want of a file.
    const GameRun outside = Game("--restore-backup ../scrapline.db " + dirs);
    EXPECT_NE(outside.exitCode, 0);
    EXPECT_NE(outside.output.find("no backup called"), std::string::npos) << outside.output;
}

TEST(SaveCommands, ExportAndImportWorkWithoutAWindowAndABadCodeChangesNothing) {
    ScratchFolder from, to;
    // A real save: the game played for a moment.
    ASSERT_EQ(Game("--headless --fast --frames 300 --data-dir " + Quoted(from.path())).exitCode, 0);
    ASSERT_EQ(Game("--headless --fast --frames 30 --data-dir " + Quoted(to.path())).exitCode, 0);
    const fs::path code = from / "code.txt";
    const GameRun exported =
        Game("--export-save " + Quoted(code) + " --data-dir " + Quoted(from.path()));
    ASSERT_EQ(exported.exitCode, 0) << exported.output;

    const std::string text = testing_support::FileBytes(code);
    const fs::path notACode = from / "notes.txt", damaged = from / "damaged.txt";
    WriteFile(notACode, "shopping list\n");
    std::string changed = text;
    // One character in the middle changes and the length stays: it becomes 'k', or 'j' where it
    // was 'k' already, so the text always differs.
    changed[text.size() / 2] = changed[text.size() / 2] == 'k' ? 'j' : 'k';
    WriteFile(damaged, changed);
    const std::string before = testing_support::FileBytes(to / "scrapline.db");
    for (const fs::path& bad : {notACode, damaged}) {
        const GameRun r = Game("--import-save " + Quoted(bad) + " --data-dir " + Quoted(to.path()));
        EXPECT_NE(r.exitCode, 0) << bad;
        EXPECT_NE(r.output.find("nothing was imported"), std::string::npos) << r.output;
    }
    EXPECT_EQ(testing_support::FileBytes(to / "scrapline.db"), before);

    const GameRun imported =
        Game("--import-save " + Quoted(code) + " --data-dir " + Quoted(to.path()));
    EXPECT_EQ(imported.exitCode, 0) << imported.output;
    // Exporting again from the second folder must give the same text, which shows that the import
    // took over everything the code carries.
    const GameRun again =
        Game("--export-save " + Quoted(to / "again.txt") + " --data-dir " + Quoted(to.path()));
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(testing_support::FileBytes(to / "again.txt"), text);
}
