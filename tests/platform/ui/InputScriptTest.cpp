/*
 * Runs small text scripts that press, hold and drag interface objects, and checks the clicks and
 * error messages they cause. Run parses a script and then steps the engine, where the script and
 * the event system are both registered as systems, so the commands play out over the frames.
 * Faults in the text are reported by Parse before anything runs, while faults met on the way are
 * collected in errors(). The parser tests at the end need neither a world nor an engine.
 */
#include "ui/InputScript.h"

#include <gtest/gtest.h>

#include "Platform.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Time.h"
#include "core/World.h"
#include "render/Screen.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

using namespace platform;

namespace {

class InputScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Engine::Get().Reset();
        Input::Reset();
        Time::Reset();
        RegisterPlatformTypes();
        Screen::SetSize(540, 960);
        Engine::Get().AddSystem(&script);
        Engine::Get().AddSystem(&events);
        GameObject* cgo = GameObject::Create("UI", nullptr, true);
        cgo->AddComponent<Canvas>();
        cgo->AddComponent<CanvasScaler>();
        GameObject* panel = GameObject::Create("Panel", cgo, true);
        GameObject* go = GameObject::Create("Button Buy", panel, true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        // In pixels the button is centred at (370, 330) and spans 320 to 420 across and 305 to 355
        // up.
        rt->set_anchoredPosition({200, -300});
        rt->set_sizeDelta({200, 100});
        go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
    }
    void Run(const std::string& text, int frames) {
        std::string error;
        // A failed ASSERT leaves only this helper: the frames are skipped, but the calling test
        // carries on with its own checks.
        ASSERT_TRUE(script.Parse(text, "test.script", &error)) << error;
        for (int i = 0; i < frames; ++i)
            Engine::Get().Frame(1.0f / 60);
    }
    InputScript script;
    EventSystem events;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InputScriptTest, PressesObjectsAtTheCentreOfTheirRectangle) {
    // The canvas is at half scale in a 540 x 960 window.
    auto p = InputScript::ScreenPointOf("UI/Panel/Button Buy");
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 270 + 100, 0.01);
    EXPECT_NEAR(p->y, 480 - 150, 0.01);
    // The 60 frames make one second, enough for both clicks and the half second between them.
    Run("click \"UI/Panel/Button Buy\"\nwait 0.5\nclick \"UI/Panel/Button Buy\"\n", 60);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(script.failed());
}

TEST_F(InputScriptTest, AHoldKeepsThePointerDownForItsTime) {
    int downs = 0, ups = 0, upFrame = -1;
    auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) {
        ++ups;
        // SetUp resets the time, so the frame number counts from the start of the test: 0.5
        // seconds at 60 frames per second is frame 30, give or take one.
        upFrame = static_cast<int>(Time::frameCount());
    });
    Run("hold \"UI/Panel/Button Buy\" 0.5", 60);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_NEAR(upFrame, 30, 1);
    // A long press that ends on the button still counts as one click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputScriptTest, ADragOffTheButtonIsNoClick) {
    Run("drag \"UI/Panel/Button Buy\" 0 300 0.3", 40);
    EXPECT_EQ(clicks, 0);
    // Letting go away from the button is a valid gesture, so the script reports no error.
    EXPECT_FALSE(script.failed());
}

TEST_F(InputScriptTest, MissingObjectsAndProgramCommandsAreReported) {
    std::vector<std::string> seen;
    // Commands have to be added before Run, because Parse rejects names it does not know. The 1 is
    // the number of arguments, and the returned text is the error, empty for success.
    script.AddCommand("shot", 1, [&](const InputScript::Args& a) {
        seen.push_back(a[0]);
        return a[0] == "bad" ? std::string("could not write bad") : std::string();
    });
    Run("waitfor UI/Panel 1\nclick UI/Nowhere\nshot ok.png\nshot bad\nwaitfor UI/Later 0.1\n", 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"ok.png", "bad"}));
    ASSERT_EQ(script.errors().size(), 3u);
    EXPECT_EQ(script.errors()[0], "test.script:2: no live object at 'UI/Nowhere'");
    EXPECT_EQ(script.errors()[1], "test.script:4: could not write bad");
    EXPECT_EQ(script.errors()[2], "test.script:5: 'UI/Later' did not appear in time");
    EXPECT_TRUE(script.failed());
}

TEST(InputScriptParse, BadLinesNameTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait", "s:1: 'wait' takes 1 argument(s), not 0"},
        {"\n\nwait soon", "s:3: 'soon' is not a number"},
        {"jump UI/A", "s:1: unknown command 'jump'"},
        {"key f13", "s:1: unknown key 'f13'"},
        {"click \"UI/A", "s:1: a quote is not closed"},
        {"drag UI/A 1 2", "s:1: 'drag' takes 4 argument(s), not 3"},
        {"waitfor", "s:1: 'waitfor' takes 1 to 2 argument(s), not 0"},
    };
    for (const Case& c : cases) {
        // A new script for each case, so no lines or errors carry over from the one before.
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, "s", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    InputScript ok;
    std::string error;
    // Blank lines and comments, whole or trailing, are skipped and do not count as arguments.
    EXPECT_TRUE(ok.Parse("# a comment\n\nwait 1 # trailing\nkey escape\n", "s", &error)) << error;
}

}  // namespace
