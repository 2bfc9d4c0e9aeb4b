// Paths that name one object each: the rows of a list that share a name are told apart by
// their place, a script presses the row it names, and paths of objects without namesakes read
// as they always did.
#include "ui/UiPath.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
#include "ui/Image.h"
#include "ui/InputScript.h"
#include "ui/RectTransform.h"
#include "ui/UiDump.h"

using namespace platform;

namespace {

// Builds a canvas with five equally named rows and one object without a namesake, then lets tests
// read paths back or drive clicks through a script. The listeners append to `pressed`, so its
// order is the order in which buttons fired.
class UiPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // World, engine, input and time are shared by the whole process, so what an earlier test
        // left there is cleared before anything is built.
        World::Reset();
        Engine::Get().Reset();
        Input::Reset();
        Time::Reset();
        RegisterPlatformTypes();
        Screen::SetSize(540, 960);
        // The engine is handed the addresses of two fixture members, which is why TearDown resets
        // it while the fixture still exists.
        Engine::Get().AddSystem(&script);
        Engine::Get().AddSystem(&events);
        GameObject* canvas = GameObject::Create("UI", nullptr, true);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        GameObject* content = GameObject::Create("Content", canvas, true);
        // Five recycled rows of one name, one above the other, each with its own button.
        for (int i = 0; i < 5; ++i) {
            GameObject* row = GameObject::Create("ItemCell", content, true);
            auto* rt = static_cast<RectTransform*>(row->transform());
            // Row centres fall at 600, 350, 100, -150 and -400. With a height of 200 and a step of
            // 250 a gap of 50 remains, so a click on one button cannot land on a neighbour.
            rt->set_anchoredPosition({0, 600.0f - 250.0f * i});
            rt->set_sizeDelta({800, 200});
            GameObject* buy = GameObject::Create("Button_Buy", row, true);
            static_cast<RectTransform*>(buy->transform())->set_sizeDelta({300, 100});
            buy->AddComponent<Image>();
            // `i` is captured by value, so a listener keeps the number of its own row after the
            // loop has moved on.
            buy->AddComponent<Button>()->onClick.AddListener([this, i] { pressed.push_back(i); });
            rows[i] = row;
        }
        title = GameObject::Create("Title", canvas, true);
    }
    void TearDown() override {
        World::Reset();
        Engine::Get().Reset();
    }
    void Run(const std::string& text, int frames) {
        std::string error;
        // A failed ASSERT returns from Run alone: no frames are played, but the calling test
        // carries on to its own checks.
        ASSERT_TRUE(script.Parse(text, "rows.script", &error)) << error;
        for (int i = 0; i < frames; ++i)
            Engine::Get().Frame(1.0f / 60);
    }
    InputScript script;
    EventSystem events;
    GameObject* rows[5] = {};
    GameObject* title = nullptr;
    std::vector<int> pressed;
};

TEST_F(UiPathTest, NamesakesCarryTheirPlaceAndOthersReadAsBefore) {
    EXPECT_EQ(UniquePath(rows[0]), "UI/Content/ItemCell[0]");
    EXPECT_EQ(UniquePath(rows[3]->Find("Button_Buy")), "UI/Content/ItemCell[3]/Button_Buy");
    EXPECT_EQ(UniquePath(title), "UI/Title");
    EXPECT_EQ(UniquePath(title), title->Path());
    // A hidden row keeps its place, so the others keep theirs.
    rows[1]->SetActive(false);
    // Places count hidden siblings too; otherwise this row would now read as ItemCell[1].
    EXPECT_EQ(UniquePath(rows[2]), "UI/Content/ItemCell[2]");
    // Once only one is left, it reads bare again.
    for (int i = 1; i < 5; ++i)
        DestroyImmediate(rows[i]);
    EXPECT_EQ(UniquePath(rows[0]), "UI/Content/ItemCell");
}

TEST_F(UiPathTest, EveryPathInTheDumpIsItsOwnAndLeadsBackToItsObject) {
    std::set<std::string> seen;
    for (const auto& node : DumpUiTree()) {
        const std::string path = node["path"];
        // `insert` reports false in `second` when the path is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(path).second) << path << " is listed twice";
        EXPECT_NE(FindByUniquePath(path), nullptr) << path;
    }
    // The loop above would pass on an empty dump, so this asks for the deepest path of the last
    // row by name.
    EXPECT_TRUE(seen.contains("UI/Content/ItemCell[4]/Button_Buy"));
}

TEST_F(UiPathTest, LookUpTakesPlacesBareNamesAndBracketsThatArePartOfAName) {
    struct Case {
        std::string path;
        GameObject* expected;
    };
    // The brackets belong to this object's name. It is the one child so called, so the look-up
    // must try the text as a plain name and not just as the eighth "Slot".
    GameObject* literal = GameObject::Create("Slot[7]", title, true);
    // Places run from 0 to 4, so 5 is one past the end, while -1 and x are no places at all.
    // "UI/Title[0]" is accepted although UniquePath writes that object bare, and a leading slash
    // makes no difference.
    const Case cases[] = {
        {"UI/Content/ItemCell[3]", rows[3]},
        {"UI/Content/ItemCell", rows[0]},  // a bare name is the first namesake
        {"UI/Content/ItemCell[0]/Button_Buy", rows[0]->Find("Button_Buy")},
        {"UI/Content/ItemCell[5]", nullptr},
        {"UI/Content/ItemCell[-1]", nullptr},
        {"UI/Content/ItemCell[x]", nullptr},
        {"UI/Title/Slot[7]", literal},
        {"UI/Title[0]", title},
        {"/UI/Title", title},
        {"UI/Nothing[0]", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindByUniquePath(c.path), c.expected) << c.path;
    // Hiding row 2 takes its button out of reach of the look-up, yet row 3 still answers to place
    // 3.
    rows[2]->SetActive(false);
    EXPECT_EQ(FindByUniquePath("UI/Content/ItemCell[2]/Button_Buy"), nullptr);
    EXPECT_EQ(FindByUniquePath("UI/Content/ItemCell[3]"), rows[3]);
}

TEST_F(UiPathTest, AScriptPressesTheRowItNames) {
    // Thirty frames must be enough for three clicks and the wait between them. The last click uses
    // the bare name, which means row 0, hence the expected order 3, 1, 0.
    Run("click UI/Content/ItemCell[3]/Button_Buy\nwaitfor UI/Content/ItemCell[4] 1\n"
        "click UI/Content/ItemCell[1]/Button_Buy\nclick UI/Content/ItemCell/Button_Buy\n",
        30);
    EXPECT_FALSE(script.failed());
    EXPECT_EQ(pressed, (std::vector<int>{3, 1, 0}));
}

}  // namespace
