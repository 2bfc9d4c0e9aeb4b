// The services against the desktop host as a player meets them: the video overlay, and
// when a video is offered.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "host/VideoOverlay.h"
#include "support/ServicesFixture.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

using testing_support::ServicesTest;

namespace {

// Uses the real overlay in place of scripted results, so a video has to run its length or be
// closed with a click. The engine is handed a pointer to events_, a member that lasts only as long
// as the fixture.
class WithOverlayTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform::RectTransform::InstallFactory();
        platform::Engine::Get().AddSystem(&events_);
    }
    void Start(platform::HostSettings s) {
        MakeHost(s, platform::ScriptedVideo::Overlay);
        StartServices();
    }
    // A press and a release: the release is seen in the frame after the press.
    void Click(platform::Vec2 at) {
        platform::Input::PointerDown(at);
        platform::Input::PointerUp(at);
        Frame(2);
    }
    platform::EventSystem events_;
};

TEST_F(WithOverlayTest, AVideoWatchedToTheEndPaysOnceAndIsOfferedAgain) {
    auto s = HostDefaults();
    // The frame counts below fit sixty frames a second. After 60 frames the two-second video is
    // half through; after 160, about 2.7 seconds, both the video and the half-second reward card
    // are over.
    s.videoLength = 2;
    s.rewardCardSeconds = 0.5;
    Start(s);
    ASSERT_TRUE(sdk->HasVideoADS());
    int rewards = 0;
    sdk->ShowADS(2, 6, [&] { ++rewards; });
    Frame(60);
    EXPECT_TRUE(sdk->ADSPlaying());
    EXPECT_FALSE(sdk->HasVideoADS());
    EXPECT_NE(platform::GameObject::FindInScenes(platform::VideoOverlay::kRootName), nullptr);
    Frame(100);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(sdk->ADSPlaying());
    EXPECT_TRUE(sdk->HasVideoADS());
    EXPECT_EQ(platform::GameObject::FindInScenes(platform::VideoOverlay::kRootName), nullptr);
}

TEST_F(WithOverlayTest, AVideoClosedEarlyPaysNothingAndEndsThePlay) {
    auto s = HostDefaults();
    s.video = platform::VideoAvailability::AfterDelay;
    s.videoReadyDelay = 1;
    Start(s);
    EXPECT_FALSE(sdk->HasVideoADS());
    // The delay is one second, so 61 frames take it just past the end.
    Frame(61);
    ASSERT_TRUE(sdk->HasVideoADS());
    int rewards = 0;
    sdk->ShowADS(2, 7, [&] { ++rewards; });
    Frame(30);
    // The button's position is optional, so it is checked before it is used for the click.
    auto at = host->CloseButtonScreenCenter();
    ASSERT_TRUE(at);
    Click(*at);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(sdk->ADSPlaying());
    // Loading again for the delay, then offered.
    EXPECT_FALSE(sdk->HasVideoADS());
    Frame(61);
    EXPECT_TRUE(sdk->HasVideoADS());
    // Some ten seconds more, longer than the reward could reasonably be late, to show that closing
    // early does not merely postpone the payment.
    Frame(600);
    EXPECT_EQ(rewards, 0);
}

TEST_F(WithOverlayTest, NeverReadyMeansTheVideoButtonsStayLoading) {
    auto s = HostDefaults();
    s.video = platform::VideoAvailability::Never;
    Start(s);
    // About ten seconds of frames, so a video that was only slow to load would show up.
    Frame(600);
    EXPECT_FALSE(sdk->HasVideoADS());
}

}  // namespace
