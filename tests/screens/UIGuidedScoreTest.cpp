// The rating panel in the running game: five stars against three, what each answer counts and
// sends (nothing when opened from the settings), and when the game asks by itself.
#include <gtest/gtest.h>

#include <string>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "factory/PlayerPrompts.h"
#include "framework/WindowSwitch.h"
#include "screens/GatherTestSupport.h"
#include "screens/SlowTrackTestSupport.h"
#include "screens/UIGuidedScore.h"
#include "screens/WebAddressNotice.h"
#include "ui/Image.h"
#include "ui/InputField.h"

using slow_track_testing::SlowTrackGameTest;

namespace {

// The bare path finds the panel itself; kRating adds the slash that paths to its children need.
const std::string kRatingPanel = "UI_Canvas/UI/UIGuidedScore";
const std::string kRating = kRatingPanel + "/";

// Null counts as hidden, and so does an active object under an inactive parent. The overload below
// does the same for panel parts held as objects rather than components.
bool Shown(const platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}
bool Shown(const platform::GameObject* go) {
    return go && go->activeInHierarchy();
}

class Rating : public SlowTrackGameTest {
  protected:
    // Returns null when the panel is not in the scenes, so a test that checks the result first
    // fails instead of crashing. The frames run before the lookup give the panel time to open.
    UIGuidedScore* Open(bool fromSettings) {
        gc->OpenUIGuidedScore(fromSettings);
        game->Frames(20);
        platform::GameObject* go = platform::GameObject::FindInScenes(kRatingPanel);
        return go ? go->GetComponent<UIGuidedScore>() : nullptr;
    }
    // k counts from zero: Star(2) presses the third star and fills three, Star(4) fills five.
    void Star(int k) {
        Press(kRating + "Panel_Scores/StarsList/stars (" + std::to_string(k) + ")/starB");
    }
    int Filled(UIGuidedScore* p) const {
        int n = 0;
        for (auto* s : p->starsImages)
            n += Shown(s);
        return n;
    }
};

TEST_F(Rating, FiveStarsLeadToTheRatePageAndLockTheStars) {
    UIGuidedScore* p = Open(false);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(GameDataUtils::isShowGuidedScore);
    EXPECT_EQ(events->Count("Judge:Appear"), 1);
    EXPECT_EQ(Filled(p), 0);
    EXPECT_TRUE(Shown(p->sendtext));
    Star(4);
    EXPECT_EQ(Filled(p), 5);
    EXPECT_TRUE(Shown(p->_star4More));
    EXPECT_FALSE(Shown(p->_star4less));
    EXPECT_FALSE(Shown(p->sendtext));
    // With raycastTarget off the pointer passes through these areas, so no later press can reach a
    // star.
    for (platform::Image* area : p->_trigglers)
        EXPECT_FALSE(area->raycastTarget) << "five stars are final";
    Press(kRating + "Panel_Scores/Star4More/Button_Suggest");
    EXPECT_TRUE(GameDataUtils::isHasGuidedScore);
    EXPECT_EQ(events->Count("Judge:Click:2"), 1);
    ASSERT_NE(WebAddressNotice::Current(), nullptr);
    EXPECT_EQ(WebAddressNotice::Current()->address(), *WebAddressNotice::AddressOf("StorePage"));
    EXPECT_FALSE(Shown(p));
    // The flag outlasts the panel by half a second.
    EXPECT_TRUE(GameDataUtils::isShowGuidedScore);
    // Frames run at 60 a second here, so 32 frames are just over the half second (30 frames) after
    // which the flag drops.
    game->Frames(32);
    EXPECT_FALSE(GameDataUtils::isShowGuidedScore);
}

TEST_F(Rating, ThreeStarsLeadToASuggestionThatGoesNowhere) {
    UIGuidedScore* p = Open(false);
    Star(2);
    EXPECT_EQ(Filled(p), 3);
    EXPECT_TRUE(Shown(p->_star4less));
    EXPECT_FALSE(Shown(p->_star4More));
    for (platform::Image* area : p->_trigglers)
        EXPECT_TRUE(area->raycastTarget) << "fewer stars may still change";
    // The path must spell the object as the scene does, "Star4lest", although the field is
    // _star4less.
    Press(kRating + "Panel_Scores/Star4lest/Button_Suggest");
    EXPECT_TRUE(Shown(p->_panelSend));
    EXPECT_FALSE(Shown(p->shouzhi));
    auto* input = platform::GameObject::FindInScenes(kRating + "Panel_Send/ImageBg/InputField")
                      ->GetComponent<platform::InputField>();
    input->set_text("more trucks please");
    // Counted just before the press, so host calls made while the panel opened do not disturb the
    // comparison.
    const std::size_t calls = host->calls().size();
    Press(kRating + "Panel_Send/Button_Send");
    // A suggestion counts as a rating given, just as the trip to the store page does.
    EXPECT_TRUE(GameDataUtils::isHasGuidedScore);
    EXPECT_EQ(input->text(), "") << "the words are not kept";
    EXPECT_EQ(host->calls().size(), calls) << "nor sent to the host";
    EXPECT_FALSE(Shown(p));
}

struct CloseCase {
    const char* path;
    bool fromSettings;
    const char* event;  // "" for none
};

class RatingCloses : public Rating, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RatingCloses, CountAndSendOnlyWhenTheGameAsked) {
    const CloseCase& c = GetParam();
    UIGuidedScore* p = Open(c.fromSettings);
    // The "next time" button belongs to the page for few stars, so a rating must be picked first;
    // Star(1) gives two stars. The close button on the background needs none.
    if (std::string(c.path).find("Star4lest") != std::string::npos) Star(1);
    const int closed = GameDataUtils::isGuidedScoreClose;
    // Taken after opening and rating, so the comparison covers just what the closing press sends.
    const std::size_t sentBefore = events->ids.size();
    Press(kRating + c.path);
    EXPECT_FALSE(Shown(p));
    // Leaving without an answer must not mark the game as rated, or the prompts would end.
    EXPECT_FALSE(GameDataUtils::isHasGuidedScore);
    if (c.fromSettings) {
        EXPECT_EQ(events->ids.size(), sentBefore) << "nothing sent from the settings";
        EXPECT_EQ(GameDataUtils::isGuidedScoreClose, closed);
    } else {
        EXPECT_EQ(events->Count(c.event), 1);
        EXPECT_EQ(GameDataUtils::isGuidedScoreClose, closed + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RatingCloses,
    ::testing::Values(CloseCase{"BG/Button_Close", true, ""},
                      CloseCase{"BG/Button_Close", false, "Judge:Click:0"},
                      CloseCase{"Panel_Scores/Star4lest/Button_nexttime", true, ""},
                      CloseCase{"Panel_Scores/Star4lest/Button_nexttime", false, "Judge:Click:1"}));

// The game asks once the player owns three kinds and two minutes have passed, at a quiet
// moment; "not now" moves the next prompt to six kinds; a rating ends the prompts.
TEST_F(Rating, TheGameAsksAfterRealProgressAtAQuietMoment) {
    for (int k = 0; k < 3; ++k)
        MapRoot::_instance->BuyOrUpgrateItemBall(k, true);
    EXPECT_FALSE(PlayerPrompts::RatingDue()) << "not in the first two minutes";
    // Not over another panel.
    gc->OpenUITruckPanel();
    // The first term lets the required time pass; the second gives six more seconds in which a
    // prompt could wrongly appear over the truck panel.
    game->Frames(PlayerPrompts::kRatingAfterSeconds * 60 + 6 * 60);
    // Being due does not depend on open panels: this is true here while the rating panel stays
    // hidden.
    EXPECT_TRUE(PlayerPrompts::RatingDue());
    EXPECT_FALSE(Shown(platform::GameObject::FindInScenes(kRatingPanel)));
    PanelManager::instance()->CloseCurrentPanel();
    game->Frames(6 * 60);
    UIGuidedScore* p =
        platform::GameObject::FindInScenes(kRatingPanel)->GetComponent<UIGuidedScore>();
    ASSERT_TRUE(Shown(p));
    EXPECT_FALSE(p->_isOnSetting);
    Press(kRating + "BG/Button_Close");
    // Not again before six kinds.
    game->Frames(6 * 60);
    EXPECT_FALSE(Shown(p));
    EXPECT_FALSE(PlayerPrompts::RatingDue());
    // Kinds 3 to 5 join the three already bought, which makes the six that the postponed prompt
    // waits for.
    for (int k = 3; k < 6; ++k)
        MapRoot::_instance->BuyOrUpgrateItemBall(k, true);
    game->Frames(6 * 60);
    ASSERT_TRUE(Shown(p));
    Star(4);
    Press(kRating + "Panel_Scores/Star4More/Button_Suggest");
    // Four more kinds, ten in all, give the game fresh progress to react to; the rating already
    // given must still win.
    for (int k = 6; k < 10; ++k)
        MapRoot::_instance->BuyOrUpgrateItemBall(k, true);
    game->Frames(6 * 60);
    EXPECT_FALSE(Shown(p)) << "never again once rated";
    EXPECT_FALSE(PlayerPrompts::RatingDue());
}

}  // namespace
