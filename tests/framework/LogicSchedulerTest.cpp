#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/LogicScheduler.h"
#include "framework/TimeHelper.h"

using CommonWorkFlow::LogicScheduler;
using CommonWorkFlow::TimeHelper;

namespace {

// Drives a scheduler the way the game controller does: one pass per frame, then the index
// moves on.
class SchedulerTest : public ::testing::Test {
  protected:
    SchedulerTest() {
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

TEST(TimeHelperTest, FrameCountsRoundUpInSinglePrecision) {
    struct Case {
        float seconds;
        int frames;
    };
    for (Case c : {Case{0.01f, 1}, {1.0f, 60}, {0.25f, 15}, {0.55f, 33}, {0.0f, 0}, {2.5f, 150}})
        EXPECT_EQ(TimeHelper::TotalCaculateLogicFrameCount(c.seconds), c.frames) << c.seconds;
}

TEST_F(SchedulerTest, UnitFiresInThePassOfItsEndFrameNotBefore) {
    s.Schedule([&] { fired.push_back("A@" + std::to_string(frame)); }, 1.0f, "A");
    RunFrames(60);
    EXPECT_TRUE(fired.empty());
    RunFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"A@60"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST_F(SchedulerTest, SelfReschedulingLoopKeepsOneEntry) {
    std::function<void()> loop = [&] {
        fired.push_back(std::to_string(frame));
        s.Schedule(loop, 1.0f, "L");
    };
    s.Schedule(loop, 1.0f, "L");
    RunFrames(61);
    EXPECT_EQ(s.CountKey("L"), 1u);
    RunFrames(60);
    EXPECT_EQ(s.CountKey("L"), 1u);
    EXPECT_EQ(fired, (std::vector<std::string>{"60", "120"}));
}

TEST_F(SchedulerTest, RetimingAPendingKeyLeavesItTwiceAndRunsTheNewCallback) {
    s.Schedule([&] { fired.push_back("f"); }, 1.0f, "K");
    s.Schedule([&] { fired.push_back("g"); }, 5.0f, "K");
    EXPECT_EQ(s.CountKey("K"), 2u);
    RunFrames(300);
    EXPECT_TRUE(fired.empty());
    // Due at frame 300: it fires at its first place, and the second place, being the same
    // unit and still due, runs it again in that pass.
    RunFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"g", "g"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST_F(SchedulerTest, RetimedSelfReschedulingLoopFiresOncePerDueTime) {
    std::function<void()> loop = [&] {
        fired.push_back(std::to_string(frame));
        s.Schedule(loop, 1.0f, "L");
    };
    s.Schedule(loop, 1.0f, "L");
    loop();  // called directly while pending, as the buff loops are
    EXPECT_EQ(s.CountKey("L"), 2u);
    RunFrames(61);
    // One run at frame 60; the second entry was re-timed by it and is not due.
    EXPECT_EQ(fired, (std::vector<std::string>{"0", "60"}));
}

TEST_F(SchedulerTest, ZeroDelayUnitScheduledInsideAPassRunsInThatPass) {
    s.Schedule(
        [&] {
            fired.push_back("outer@" + std::to_string(frame));
            s.Schedule([&] { fired.push_back("inner@" + std::to_string(frame)); }, 0.0f, "");
        },
        0.01f, "");
    RunFrames(1);
    EXPECT_TRUE(fired.empty());  // 0.01 s is one frame away
    RunFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer@1", "inner@1"}));
}

TEST_F(SchedulerTest, UnScheduleRemovesOnlyTheFirstAndIgnoresAnonymous) {
    s.Schedule([&] { fired.push_back("first"); }, 1.0f, "L");
    s.Schedule([&] { fired.push_back("anon"); }, 1.0f, "");
    s.UnSchedule("");
    EXPECT_EQ(s.pendingCount(), 2u);
    // A second, distinct unit under the same key: cancel, then add.
    s.UnSchedule("L");
    s.Schedule([&] { fired.push_back("second"); }, 1.0f, "L");
    s.Schedule([&] { fired.push_back("third"); }, 2.0f, "M");
    s.UnSchedule("L");
    s.UnSchedule("nothing");
    RunFrames(130);
    EXPECT_EQ(fired, (std::vector<std::string>{"anon", "third"}));
}

TEST_F(SchedulerTest, AbsentCallbackIsIgnored) {
    s.Schedule(nullptr, 1.0f, "X");
    EXPECT_EQ(s.pendingCount(), 0u);
}

// Units are reused once they leave the list.
TEST_F(SchedulerTest, UnitCancelledInItsOwnCallbackDoesNotTakeTheNextOneWithIt) {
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

TEST_F(SchedulerTest, CaptureLivesWhileItsCallbackRunsAndGoesWhenItsUnitIsDone) {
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

TEST_F(SchedulerTest, OneOffsScheduledOverAndOverEachFireOnceWithTheirOwnKeys) {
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

TEST_F(SchedulerTest, UnitStandingTwiceStaysInUseUntilItsLastPlaceGoes) {
    s.Schedule([&] { fired.push_back("old"); }, 1.0f, "k");
    s.Schedule([&] { fired.push_back("new"); }, 0.5f, "k");  // re-timed: stands twice
    ASSERT_EQ(s.CountKey("k"), 2u);
    s.UnSchedule("k");  // the first place goes, the unit still stands once
    s.Schedule([&] { fired.push_back("other"); }, 0.1f, "x");
    RunFrames(40);
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "new"}));
}

}  // namespace
