// A save of several keys is one transaction: a process killed at any moment of its saves
// leaves either the previous save or the next one, never a mix, and never a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/store/StoreTestSupport.h"
#include "store/SettingsStore.h"

using platform::SettingsStore;
using namespace store_test;

namespace {

constexpr std::array<const char*, 5> kSlots{"progress", "levels", "parts", "buffs", "achievements"};

// "<generation>:<padding>"; -1 for an absent or unreadable value.
long GenerationOf(const std::string& value) {
    std::size_t colon = value.find(':');
    if (colon == std::string::npos || colon == 0) return -1;
    return std::stol(value.substr(0, colon));
}

// The child: saves all five slots with one generation number after another until killed.
// It tells the parent through `ready` once its first save is on disk.
[[noreturn]] void SaveForever(const fs::path& db, int ready) {
    SettingsStore store(db);
    if (!store.IsPersistent()) _exit(2);
    long generation = store.HasKey(kSlots[0]) ? GenerationOf(store.GetString(kSlots[0])) : 0;
    const std::string padding(10 * 1024, 'p');
    for (bool told = false;; told = true) {
        ++generation;
        for (const char* slot : kSlots)
            store.SetString(slot, std::to_string(generation) + ":" + padding);
        if (!store.Save()) _exit(3);
        if (!told && write(ready, "s", 1) != 1) _exit(4);
    }
}

TEST(SettingsStoreKill, EveryKillLeavesOneWholeSave) {
    TempFolder folder;
    const fs::path db = folder.path() / "settings.db";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> waitMicros(0, 15000);
    long lastGeneration = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(db, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char byte = 0;
        bool saved = read(pipeEnds[0], &byte, 1) == 1;
        close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(saved && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped on its own, exit code "
            << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        {
            RawConnection raw(db);
            EXPECT_EQ(raw.QueryText("PRAGMA integrity_check"), "ok");
        }
        SettingsStore store(db);
        ASSERT_TRUE(store.IsPersistent()) << store.LastError();
        EXPECT_TRUE(store.RecoveredFrom().empty());
        long generation = GenerationOf(store.GetString(kSlots[0]));
        for (const char* slot : kSlots) {
            std::string value = store.GetString(slot);
            EXPECT_EQ(GenerationOf(value), generation) << slot;
            EXPECT_EQ(value.size(), std::to_string(generation).size() + 1 + 10 * 1024) << slot;
        }
        // The child got a save through before it was killed, and no committed save is lost.
        EXPECT_GE(generation, lastGeneration + 1);
        lastGeneration = generation;
    }
}

}  // namespace
