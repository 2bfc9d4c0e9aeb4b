// The animation-event relay: each clip event reaches its own slot, and only that one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/World.h"
#include "line/AnimationManager.h"

namespace {

TEST(GatherAnimationManager, EachEventCallsItsOwnSlotWhenSet) {
    platform::World::Reset();
    auto* go = platform::GameObject::Create("Group");
    auto* relay = go->AddComponent<AnimationManager>();
    std::vector<std::string> calls;
    // Makes a callback that notes its label. Only the pointer is kept, which is fine for string
    // literals.
    auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // Slots 2 and 4 are left empty on purpose.
    relay->_callback = note("diamonds");
    relay->_callCoinback1 = note("1");
    relay->_callCoinback3 = note("3");
    relay->_callCoinback5 = note("5");
    for (const char* f : {"AnimationCallBack", "AnimationCoinCallBack1", "AnimationCoinCallBack2",
                          "AnimationCoinCallBack3", "AnimationCoinCallBack4",
                          "AnimationCoinCallBack5", "SomethingElse"})
        relay->OnAnimationEvent(f);
    // Seven events were sent but four calls are noted: the events of the two empty slots and the
    // unknown name pass without effect.
    EXPECT_EQ(calls, (std::vector<std::string>{"diamonds", "1", "3", "5"}));

    // A slot that re-arms itself while it runs is safe.
    relay->_callCoinback2 = [relay, &calls] {
        // Noted before the slot is emptied, since emptying it may destroy this lambda together
        // with its captures.
        calls.push_back("2");
        relay->_callCoinback2 = {};
    };
    relay->AnimationCoinCallBack2();
    // The slot is empty by now, so this call must add nothing.
    relay->AnimationCoinCallBack2();
    EXPECT_EQ(calls.back(), "2");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "2"), 1);
    platform::World::Reset();
}

}  // namespace
