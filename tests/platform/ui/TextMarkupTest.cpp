/*
 * Sets marked-up strings on a text component and checks that well-formed colour tags vanish from
 * the shown text while the stored text keeps them.
 */
#include <gtest/gtest.h>

#include "Platform.h"
#include "core/GameObject.h"
#include "core/World.h"
#include "ui/Text.h"

using namespace platform;

TEST(TextMarkup, ColourTagsAreNotShown) {
    World::Reset();
    RegisterPlatformTypes();
    GameObject* go = GameObject::Create("Label", nullptr, true);
    auto* t = go->AddComponent<Text>();
    struct Case {
        const char* set;
        const char* shown;
    };
    // An opening tag that is not recognised stays visible, yet a closing tag is dropped even then.
    for (const Case& c : {Case{"<color=#06F338>1:59:59</color>", "1:59:59"},
                          Case{"<color=#FEB102FF>TRUCK</color> now", "TRUCK now"},
                          Case{"a <color=red>b</color>", "a <color=red>b"},  // not a colour
                          Case{"<color=#06F3", "<color=#06F3"}, Case{"plain", "plain"}}) {
        t->set_text(c.set);
        EXPECT_EQ(t->shownText(), c.shown) << c.set;
        EXPECT_EQ(t->text(), c.set);
    }
    World::Reset();
}
