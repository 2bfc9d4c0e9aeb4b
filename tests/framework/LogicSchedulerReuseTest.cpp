// The scheduler reuses the units that have left its list; a reused unit must never be
// mistaken for the one it was, and what a callback holds must go when its unit is done.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/LogicScheduler.h"

using CommonWorkFlow::LogicScheduler;

namespace {

class SchedulerReuseTest : public ::testing::Test {
  protected:
    SchedulerReuseTest() {
        s.SetFrameSource([this] { return frame; });
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            s.OnLoginLoop(frame);
            ++frame;
        }
    }
    LogicScheduler s;
    int frame = 0;
    std::vector<std::string> fired;
};

TEST_F(SchedulerReuseTest, UnitCancelledInItsOwnCallbackDoesNotTakeTheNextOneWithIt) {
    s.Schedule(
        [&] {
            fired.push_back("first");
            s.UnSchedule("loop");
            // Made while the first one runs: it must survive the end of the first's turn.
            s.Schedule([&] { fired.push_back("second"); }, 0.1f, "other");
        },
        0.0f, "loop");
    RunFrames(10);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST_F(SchedulerReuseTest, CaptureLivesWhileItsCallbackRunsAndGoesWhenItsUnitIsDone) {
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    int seenInside = 0;
    s.Schedule(
        [&, held] {
            // Re-timed with another callback from inside: the running one stays whole.
            s.Schedule([&] { fired.push_back("next"); }, 0.05f, "k");
            seenInside = *held;
        },
        0.0f, "k");
    held.reset();
    RunFrames(1);
    EXPECT_EQ(seenInside, 7);
    EXPECT_TRUE(watch.expired());
    RunFrames(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"next"}));
}

TEST_F(SchedulerReuseTest, OneOffsScheduledOverAndOverEachFireOnceWithTheirOwnKeys) {
    // Units retire and come back many times; keys and callbacks must not leak across.
    for (int round = 0; round < 50; ++round) {
        std::string key =
            round % 2 ? "" : "a rather long key that needs storage " + std::to_string(round);
        s.Schedule([&, round] { fired.push_back(std::to_string(round)); }, 0.0f, key);
        if (round % 5 == 0) s.Schedule([&] { fired.push_back("cancelled"); }, 1.0f, "c");
        if (round % 5 == 1) s.UnSchedule("c");
        RunFrames(1);
        EXPECT_EQ(s.CountKey(key), 0u) << round;
    }
    ASSERT_EQ(fired.size(), 50u);
    for (int round = 0; round < 50; ++round)
        EXPECT_EQ(fired[static_cast<std::size_t>(round)], std::to_string(round));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST_F(SchedulerReuseTest, UnitStandingTwiceStaysInUseUntilItsLastPlaceGoes) {
    s.Schedule([&] { fired.push_back("old"); }, 1.0f, "k");
    s.Schedule([&] { fired.push_back("new"); }, 0.5f, "k");  // re-timed: stands twice
    ASSERT_EQ(s.CountKey("k"), 2u);
    s.UnSchedule("k");  // the first place goes, the unit still stands once
    s.Schedule([&] { fired.push_back("other"); }, 0.1f, "x");
    RunFrames(40);
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "new"}));
}

}  // namespace
