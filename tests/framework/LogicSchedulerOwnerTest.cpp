// Timers tied to the object that set them: once it is destroyed they are never called and no
// lookup sees them, while the frame-count and re-timing rules stay as they are for the rest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "framework/LogicScheduler.h"

using CommonWorkFlow::LogicScheduler;

namespace {

struct Owner : platform::Object {
    Owner(std::string n, std::vector<std::string>& l) : tag(std::move(n)), log(&l) {}
    void Tick() { log->push_back(tag); }
    std::string tag;
    std::vector<std::string>* log;
};

class OwnedTimerTest : public ::testing::Test {
  protected:
    OwnedTimerTest() {
        s.SetFrameSource([this] { return frame; });
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            s.OnLoginLoop(frame);
            ++frame;
        }
    }
    std::unique_ptr<Owner> Make(const std::string& tag) {
        return std::make_unique<Owner>(tag, fired);
    }
    LogicScheduler s;
    int frame = 0;
    std::vector<std::string> fired;
};

TEST_F(OwnedTimerTest, CalledWithItsOwnerAsAMemberOrACallable) {
    auto a = Make("a");
    s.Schedule(a.get(), &Owner::Tick, 0.5f, "A");
    s.Schedule(
        a.get(), [](Owner& me) { me.log->push_back(me.tag + "!"); }, 1.0f, "");
    // A null owner or an absent function arms nothing.
    s.Schedule(static_cast<Owner*>(nullptr), &Owner::Tick, 0.5f, "B");
    s.Schedule(a.get(), static_cast<void (Owner::*)()>(nullptr), 0.5f, "C");
    EXPECT_EQ(s.pendingCount(), 2u);
    RunFrames(61);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "a!"}));
}

TEST_F(OwnedTimerTest, OwnerDestroyedWhilePendingSilencesItsUnitsAndFreesWhatTheyHold) {
    auto gone = Make("gone");
    auto stays = Make("stays");
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    s.Schedule(gone.get(), &Owner::Tick, 1.0f, "loop");
    s.Schedule(
        gone.get(), [held](Owner& me) { me.log->push_back(std::to_string(*held)); }, 0.5f, "");
    s.Schedule(stays.get(), &Owner::Tick, 1.0f, "other");
    s.Schedule([&] { fired.push_back("untied"); }, 1.0f, "");
    held.reset();
    gone.reset();
    // Gone at once for every lookup, before any pass has run.
    EXPECT_EQ(s.CountKey("loop"), 0u);
    EXPECT_EQ(s.pendingCount(), 2u);
    s.UnSchedule("loop");  // finds nothing to cancel
    RunFrames(1);
    EXPECT_TRUE(watch.expired()) << "the first pass lets go of the callback";
    RunFrames(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"stays", "untied"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST_F(OwnedTimerTest, DestroyedInsideAPassNeitherLaterUnitsNorItsOwnNextTurnRun) {
    auto killer = Make("killer");
    auto victim = Make("victim");
    std::unique_ptr<Owner> self = Make("self");
    s.Schedule(
        killer.get(),
        [&](Owner& me) {
            me.Tick();
            victim.reset();
        },
        0.1f, "");
    s.Schedule(victim.get(), &Owner::Tick, 0.1f, "V");  // due in the same pass, later in line
    // A loop whose owner goes right after it has re-armed itself.
    s.Schedule(
        self.get(),
        [&](Owner& me) {
            me.Tick();
            s.Schedule(&me, &Owner::Tick, 0.0f, "S");  // due again in this very pass
            self.reset();
        },
        0.1f, "S");
    RunFrames(10);
    EXPECT_EQ(fired, (std::vector<std::string>{"killer", "self"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

// A keyed unit re-timed from outside by a second owner stands twice and belongs to that owner:
// the first owner's end no longer matters, the second's silences both places.
TEST_F(OwnedTimerTest, KeyedUnitRetimedByAnotherOwnerFollowsIt) {
    struct Case {
        bool destroyFirst;
        std::vector<std::string> fired;
    };
    for (const Case& c : {Case{true, {"second", "second"}}, Case{false, {}}}) {
        fired.clear();
        auto first = Make("first");
        auto second = Make("second");
        s.Schedule(first.get(), &Owner::Tick, 1.0f, "K");
        s.Schedule(second.get(), &Owner::Tick, 1.0f, "K");
        ASSERT_EQ(s.CountKey("K"), 2u);
        (c.destroyFirst ? first : second).reset();
        EXPECT_EQ(s.CountKey("K"), c.destroyFirst ? 2u : 0u);
        RunFrames(61);
        EXPECT_EQ(fired, c.fired) << c.destroyFirst;
        EXPECT_EQ(s.pendingCount(), 0u);
    }
}

TEST_F(OwnedTimerTest, ADeadUnitNeitherShadowsNorIsCancelledInsteadOfALiveOne) {
    auto old = Make("old");
    auto now = Make("now");
    s.Schedule(old.get(), &Owner::Tick, 1.0f, "K");
    old.reset();
    s.Schedule(now.get(), &Owner::Tick, 2.0f, "K");
    EXPECT_EQ(s.CountKey("K"), 1u) << "a fresh unit, not the dead one re-timed";
    s.UnSchedule("K");
    EXPECT_EQ(s.CountKey("K"), 0u);
    s.Schedule(now.get(), &Owner::Tick, 0.5f, "K");
    RunFrames(200);
    EXPECT_EQ(fired, (std::vector<std::string>{"now"}));
}

// Units are reused once no place of them is left. An owner destroyed in the middle of a pass
// can leave a place of its unit before the one the pass drops; reusing the unit then would
// let a later timer fire from that old place as well.
TEST_F(OwnedTimerTest, AUnitWhoseOwnerDiesMidPassIsReusedOnlyOnceAllItsPlacesAreGone) {
    auto twice = Make("twice");
    auto killer = Make("killer");
    s.Schedule(twice.get(), &Owner::Tick, 1.0f, "T");
    s.Schedule(
        killer.get(), [&](Owner&) { twice.reset(); }, 0.1f, "");
    s.Schedule(twice.get(), &Owner::Tick, 1.0f, "T");  // the same unit, standing after the killer
    RunFrames(7);
    s.Schedule([&] { fired.push_back("next"); }, 0.1f, "N");
    s.Schedule([&] { fired.push_back("after"); }, 0.2f, "M");
    RunFrames(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"next", "after"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

}  // namespace
