// The rewarded-video overlay as the player meets it: frames, a countdown, a close button
// clicked where it is drawn, and the pictures it draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include "host/VideoOverlay.h"
#include "platform/host/HostTestSupport.h"
#include "render/RenderSystem.h"
#include "ui/Canvas.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::GameObject;
using platform::HostSettings;
using platform::VideoAvailability;
using platform::VideoOverlay;
using testing_support::HostTest;

namespace {

// Every case starts with the video already up: SetUp shows the ads and runs one frame, so the
// overlay exists before the test body begins.
class OverlayTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        HostSettings s;
        s.video = VideoAvailability::Always;
        // The frame counts below hang on these two lengths. 60 frames take the countdown from 3 to
        // 2, 185 frames run past the video but not past its one-second reward card, and another 60
        // outlast the card.
        s.videoLength = 3;
        s.rewardCardSeconds = 1;
        Make(s);
        ShowAds();
        Frame();
    }
    // Looked up by name on each call, never kept, so a closed overlay reads as null instead of
    // leaving a stale pointer.
    GameObject* Overlay() const { return GameObject::FindInScenes(VideoOverlay::kRootName); }
    // Gives an empty string when the overlay or its countdown is gone, so a comparison fails
    // without a crash.
    std::string Countdown() const {
        GameObject* c = Overlay() ? Overlay()->Find("Screen/Countdown") : nullptr;
        return c ? c->GetComponent<platform::Text>()->text() : "";
    }
    void ClickClose() {
        // The position comes from the host, so the tests keep working when the button's layout
        // changes.
        auto at = host->CloseButtonScreenCenter();
        // A failed ASSERT here leaves only this helper: the failure is recorded, nothing is
        // clicked, and the calling test carries on.
        ASSERT_TRUE(at);
        Click(*at);
    }
};

TEST_F(OverlayTest, ShowsAboveEverythingAndCountsDown) {
    ASSERT_NE(Overlay(), nullptr);
    auto* canvas = Overlay()->GetComponent<platform::Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), host->settings().overlaySortingOrder);
    EXPECT_EQ(Countdown(), "3");
    Frame(60);
    EXPECT_EQ(Countdown(), "2");
    EXPECT_TRUE(host->videoPlaying());
    EXPECT_EQ(receiver->rewards(), 0);
}

TEST_F(OverlayTest, WatchedToTheEndRewardsOnceThenCloses) {
    Frame(185);
    EXPECT_EQ(receiver->rewards(), 1);
    // The reward and the end are separate events. While the card is up the reward has been given
    // but the end has not been reported.
    EXPECT_EQ(receiver->ends(), 0);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->Find("Title")->GetComponent<platform::Text>()->text(), "Reward earned");
    Frame(60);
    EXPECT_EQ(receiver->ends(), 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(host->videoPlaying());
    // A long idle stretch afterwards shows that neither event is sent a second time.
    Frame(300);
    EXPECT_EQ(receiver->rewards(), 1);
    EXPECT_EQ(receiver->ends(), 1);
}

TEST_F(OverlayTest, ClosedEarlyEndsWithoutAReward) {
    // About a third of the video has played, so closing now must report the end and no reward.
    Frame(60);
    ClickClose();
    EXPECT_EQ(receiver->rewards(), 0);
    EXPECT_EQ(receiver->ends(), 1);
    EXPECT_EQ(Overlay(), nullptr);
    Frame(300);
    EXPECT_EQ(receiver->rewards(), 0);
    EXPECT_EQ(receiver->ends(), 1);
}

TEST_F(OverlayTest, ClosedAfterTheRewardDoesNotRewardAgain) {
    Frame(185);
    // Closing on the card cuts it short: the end comes at once, and the reward count stays at one.
    ClickClose();
    EXPECT_EQ(receiver->rewards(), 1);
    EXPECT_EQ(receiver->ends(), 1);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(OverlayTest, PressesAnywhereElseGoNowhere) {
    // A game button under the whole screen.
    auto* gameCanvas = GameObject::Create("GameCanvas", nullptr, true);
    gameCanvas->AddComponent<platform::Canvas>();
    auto* button = GameObject::Create("Button", gameCanvas, true);
    auto* rt = dynamic_cast<platform::RectTransform*>(button->transform());
    // Anchors from 0 to 1 with no extra size stretch the button over its whole parent, so any
    // point clicked below lies on it.
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    button->AddComponent<platform::Image>();
    int clicks = 0;
    button->AddComponent<platform::EventTrigger>()->Add(
        platform::EventTriggerType::PointerClick, [&](platform::BaseEventData&) { ++clicks; });
    Click({270, 300});
    Click({270, 700});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(host->videoPlaying());
    ClickClose();
    // The same point as the first press now reaches the button, which shows that the overlay was
    // holding the clicks back. A count of exactly one also means the click on the close button did
    // not fall through.
    Click({270, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, DrawsADarkWindowWithTheCloseButtonWhereItIsClicked) {
    platform::RenderSystem render;
    ASSERT_TRUE(render.Init(540, 960));
    Frame(30);
    render.Render();
    SDL_Surface* frame = render.frame();
    ASSERT_NE(frame, nullptr);
    // SDL stores rows from the top while screen points count from the bottom, so the row is
    // flipped: in a 960-pixel frame, 5 from the bottom is row 954. The pitch is in bytes, hence
    // the byte pointer for the row and the 32-bit one for the pixel.
    auto pixel = [&](int x, int yFromBottom) {
        int y = frame->h - 1 - yFromBottom;
        auto* row = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
        std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(v, frame->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    SDL_Color corner = pixel(5, 5);
    // The three channels add up to at most 765, so a sum under 60 is close to black.
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
    auto at = host->CloseButtonScreenCenter();
    ASSERT_TRUE(at);
    // Beside the label, inside the button: the button's own grey, lighter than the backdrop.
    SDL_Color button = pixel(static_cast<int>(at->x) - 45, static_cast<int>(at->y) - 18);
    EXPECT_GT(button.r + button.g + button.b, corner.r + corner.g + corner.b + 100);
    // On a 540 by 960 screen these bounds place the button in the upper right corner.
    EXPECT_GT(at->x, 400);
    EXPECT_GT(at->y, 860);
}

}  // namespace
