// Each step of the tutorial says what to do, in the player's language, where it covers neither
// the hole over the control nor the finger pointing at it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/CircleGuidanceController.h"
#include "harness/GameHarness.h"
#include "store/Prefs.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using platform::GameObject;

namespace {

// Plays through the tutorial from a fresh start, once in each of four languages, and checks the
// sentence shown at each step. ExpectStep waits until the mask points at the expected control,
// then compares the caption's text and its place with the control and the finger. The click after
// each check is what brings the next step on, so the steps can't be reordered or left out. The tap
// on the vehicle is checked separately, as its sentence is on the main screen.
const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";
const std::string kMask = "UI_Canvas/UI/UIGuidanceMask";
constexpr int kSecond = 60;

// Left, bottom, right, top in world units.
std::array<float, 4> Edges(GameObject* go) {
    // Corners 0 and 2 are opposite ones, which is enough for a rectangle that isn't rotated.
    auto c = static_cast<platform::RectTransform*>(go->transform())->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// The comparisons are strict, so boxes that only share an edge don't meet: spans 0 to 2 and 2 to 4
// fail on 2 < 2.
bool Meet(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

class TutorialCaptions : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        GameHarness::ResetGlobals();
        platform::Prefs::UseMemory();
        // The language has to be stored before the game boots, and after the switch to preferences
        // in memory. keepPrefs stops the harness from clearing it again.
        platform::Prefs::SetString("mLanguage", GetParam());
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game->BootToFactory());
    }

    // Gives nullptr while the mask is absent, hidden or without a target, so it can be polled
    // before the step has begun.
    GameObject* Target() {
        GameObject* mask = GameObject::FindInScenes(kMask);
        auto* guide = mask ? mask->GetComponent<CircleGuidanceController>() : nullptr;
        platform::Image* target = guide ? guide->targetImage() : nullptr;
        return target && mask->activeInHierarchy() ? target->gameObject() : nullptr;
    }

    // Waits for the mask over `control` (or its child), then checks the step's sentence.
    void ExpectStep(const std::string& control, const char* key) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(game->RunUntil(
            [&] {
                // Both objects are looked up again on each try, since the control may only come
                // into being while waiting.
                GameObject* t = Target();
                GameObject* c = GameObject::FindInScenes(control);
                return t && c && (t == c || t->transform()->parent() == c->transform());
            },
            30 * kSecond));
        game->Frames(kSecond / 2);  // the hole has shrunk onto its target
        GameObject* caption = GameObject::FindInScenes(kMask + "/Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<platform::Text>()->text(),
                  GameDataUtils::GetUnitLanguageStr(key));
        // The comparison above would also pass if the lookup returned the key itself for want of a
        // translation.
        EXPECT_NE(GameDataUtils::GetUnitLanguageStr(key), key) << "no sentence in this language";
        const auto box = Edges(caption);
        EXPECT_FALSE(Meet(box, Edges(Target()))) << "the sentence covers the control";
        EXPECT_FALSE(Meet(box, Edges(GameObject::FindInScenes(kMask + "/Finger"))))
            << "the sentence covers the finger";
    }

    std::unique_ptr<GameHarness> game;
};

TEST_P(TutorialCaptions, EveryStepSaysWhatToDoClearOfTheHoleAndTheFinger) {
    ExpectStep(kTabs + "Vehicle/Button_Settings", "Guide_OpenVehicles");
    ASSERT_TRUE(game->Click(kTabs + "Vehicle/Button_Settings"));
    const std::string buy = kTabs + "Vehicle/Panel_Settings/Content/ItemCell/Button_Buy";
    ExpectStep(buy, "Guide_BuyFirst");
    ASSERT_TRUE(game->Click(buy));

    // The tap on the vehicle has no mask: the main screen says it while the finger points.
    GameObject* line = GameObject::FindInScenes(kScreen + "GuidanceCaption");
    ASSERT_NE(line, nullptr);
    auto* text = line->GetComponent<platform::Text>();
    // Checked before waiting, so that a sentence shown too early is noticed.
    EXPECT_EQ(text->text(), "") << "nothing to say while the vehicle falls";
    ASSERT_TRUE(game->RunUntil([&] { return !text->text().empty(); }, 10 * kSecond));
    EXPECT_EQ(text->text(), GameDataUtils::GetUnitLanguageStr("Guide_TapVehicle"));
    ASSERT_TRUE(game->Click("MapRoot/shouzhi"));
    // The sentence must go once the vehicle is tapped; two frames let the screen clear it.
    game->Frames(2);
    EXPECT_EQ(text->text(), "");

    ExpectStep(kScreen + "UITop/TopPanle/Button_Collect", "Guide_Collect");
    ASSERT_TRUE(game->Click(kScreen + "UITop/TopPanle/Button_Collect"));
    ExpectStep("UI_Canvas/UI/UIGather/Panel_Gather/Button_Gather", "Guide_Gather");
}

// Each value is both the language code stored in the preferences and the name of the test.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialCaptions, ::testing::Values("EN", "AR", "JP", "RU"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
