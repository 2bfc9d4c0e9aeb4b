// The desktop host's side of the protocol: when a video is ready, what it sends, what it
// records. Videos here are scripted, so no overlay timing is involved.
#include <gtest/gtest.h>

#include "host/DesktopHost.h"
#include "platform/host/HostTestSupport.h"
#include "support/LogCapture.h"

using platform::HostSettings;
using platform::ScriptedVideo;
using platform::VideoAvailability;
using testing_support::HostTest;
using testing_support::LogCapture;

namespace {

// The delay is in seconds, and Frame steps 1/60 s, so the default of 1 is about 60 frames.
HostSettings Video(VideoAvailability v, double delay = 1) {
    HostSettings s;
    s.video = v;
    s.videoReadyDelay = delay;
    return s;
}

// Ten frames pass without a message because nothing has called the host yet. Reading "params"
// wakes it, and the first availability message arrives with the frame after that, not inside the
// read itself.
TEST_F(HostTest, TheHostSleepsUntilTheGameFirstTalksToIt) {
    Make(Video(VideoAvailability::Always));
    Frame(10);
    EXPECT_TRUE(receiver->messages.empty());
    EXPECT_FALSE(host->awake());
    host->GetStringField("params");
    Frame();
    EXPECT_EQ(receiver->messages,
              std::vector<nlohmann::json>{nlohmann::json::parse(
                  R"({"function":"receivedAdMsg","msgType":0,"adType":2,"hasAd":1})")});
}

// When a video is first offered, by the setting: hasAd heard after 0, 30 and 70 frames.
struct ReadyCase {
    VideoAvailability video;
    double delay;
    // Expected hasAd values, 1 or 0. The frame that delivers the first message comes before the
    // at0 check, so at30 and at70 are read after 30 and 70 frames in all.
    int at0, at30, at70;
};

class ReadyPolicyTest : public HostTest, public ::testing::WithParamInterface<ReadyCase> {};

// The checks fall at about 0.5 s and 1.17 s. A delay of 1 s lies between them, giving 0, 0, 1; a
// delay of 0.25 s has passed by the first, giving 0, 1, 1; a delay of 0 is ready at once, like
// Always.
TEST_P(ReadyPolicyTest, FollowsTheSetting) {
    const auto& c = GetParam();
    Make(Video(c.video, c.delay));
    host->GetStringField("params");
    Frame();
    EXPECT_EQ(receiver->lastHasAd(), c.at0);
    Frame(29);
    EXPECT_EQ(receiver->lastHasAd(), c.at30);
    Frame(40);
    EXPECT_EQ(receiver->lastHasAd(), c.at70);
    // The host's own state must agree with the last thing it told the game.
    EXPECT_EQ(host->videoReady(), c.at70 == 1);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReadyPolicyTest,
                         ::testing::Values(ReadyCase{VideoAvailability::Always, 1, 1, 1, 1},
                                           ReadyCase{VideoAvailability::Never, 1, 0, 0, 0},
                                           ReadyCase{VideoAvailability::AfterDelay, 1, 0, 0, 1},
                                           ReadyCase{VideoAvailability::AfterDelay, 0.25, 0, 1, 1},
                                           ReadyCase{VideoAvailability::AfterDelay, 0, 1, 1, 1}));

TEST_F(HostTest, NoVideoIsReadyWhileOnePlaysAndTheDelayStartsAgainAfterIt) {
    Make(Video(VideoAvailability::AfterDelay, 1), ScriptedVideo::Endless);
    // Sets readiness by hand, so the request can be made without first running through the 1 s
    // delay.
    host->SetVideoReady(true);
    ShowAds();
    Frame();
    EXPECT_TRUE(host->videoPlaying());
    EXPECT_EQ(receiver->lastHasAd(), 0);
    // 120 frames are 2 s, twice the delay, so a delay that kept running during the video would
    // show up here as a 1.
    Frame(120);
    EXPECT_EQ(receiver->lastHasAd(), 0);
    host->FinishVideo(false);
    // The count starts from the end of the video: 30 frames are too few for the 1 s delay, and 40
    // more make 70, past the 60 it needs.
    Frame(30);
    EXPECT_EQ(receiver->lastHasAd(), 0);
    Frame(40);
    EXPECT_EQ(receiver->lastHasAd(), 1);
}

TEST_F(HostTest, AScriptedWatchedVideoRewardsThenEnds) {
    Make(Video(VideoAvailability::Always), ScriptedVideo::Rewarded);
    ShowAds(13);
    // A scripted video starts and ends within this one frame, so all five messages are there after
    // it. Their order matters: the reward has to come before the end.
    Frame();
    EXPECT_EQ(host->lastAdPlace(), 13);
    ASSERT_EQ(receiver->messages.size(), 5u);
    // Ready at wake, not ready while playing, the reward, the end, ready again.
    EXPECT_EQ(receiver->messages[1]["hasAd"], 0);
    EXPECT_EQ(
        receiver->messages[2],
        nlohmann::json::parse(R"({"function":"receivedAdMsg","msgType":1,"adType":2,"reward":1})"));
    EXPECT_EQ(receiver->messages[3],
              nlohmann::json::parse(
                  R"({"function":"receivedAdMsg","msgType":2,"adType":2,"adPlayStatus":0})"));
    EXPECT_EQ(receiver->messages[4]["hasAd"], 1);
}

// Closing early still sends the end message; only the reward is left out, so the two must be
// counted separately.
TEST_F(HostTest, AScriptedClosedVideoOnlyEnds) {
    Make(Video(VideoAvailability::Always), ScriptedVideo::Unrewarded);
    ShowAds();
    Frame();
    EXPECT_EQ(receiver->rewards(), 0);
    EXPECT_EQ(receiver->ends(), 1);
    EXPECT_FALSE(host->videoPlaying());
}

// A request that cannot be met is still answered: the game gets one end message and no reward, and
// no overlay is made. The refusal is logged as a warning, not an error.
TEST_F(HostTest, AskingWhenNoVideoIsReadyEndsAtOnce) {
    Make(Video(VideoAvailability::Never));
    LogCapture log;
    ShowAds();
    Frame();
    EXPECT_EQ(receiver->ends(), 1);
    EXPECT_EQ(receiver->rewards(), 0);
    EXPECT_FALSE(host->videoPlaying());
    EXPECT_EQ(host->overlay(), nullptr);
    EXPECT_EQ(log.Count(spdlog::level::warn, "no video is ready"), 1);
}

TEST_F(HostTest, RequestsForOtherKindsOrWithoutTheirFieldsPlayNothing) {
    Make(Video(VideoAvailability::Always));
    LogCapture log;
    // A well-formed request for a kind other than 2 gets the warning. The next three, which lack
    // adType, are not JSON or have no argument at all, each log the "showAds needs" error, hence 3
    // and 1 below.
    host->CallMethod("showAds", {"{\"adType\":4,\"adPlace\":1}"});
    host->CallMethod("showAds", {"{\"adPlace\":1}"});
    host->CallMethod("showAds", {"not json"});
    host->CallMethod("showAds", {});
    Frame();
    EXPECT_FALSE(host->videoPlaying());
    // Unlike a request made when no video is ready, these get no end message either.
    EXPECT_EQ(receiver->ends(), 0);
    EXPECT_EQ(log.Errors("showAds needs"), 3);
    EXPECT_EQ(log.Count(spdlog::level::warn, "only rewarded videos"), 1);
}

TEST_F(HostTest, EveryCallIsRecordedAndLogged) {
    Make(Video(VideoAvailability::Never));
    LogCapture log;
    host->CallMethod("logEvent", {R"({"type":"level","level":"3"})"});
    host->CallMethod("unlockOverLevel", {"3"});
    host->CallMethod("closeAds", {R"({"adType":4})"});
    host->CallMethod("sc", {});
    host->CallMethod("vibrate", {"1"});
    // The count includes vibrate: a call that draws a warning is recorded like the others.
    ASSERT_EQ(host->calls().size(), 5u);
    // Arguments are kept as the text that was passed in, not parsed and written out again.
    EXPECT_EQ(host->CallsNamed("logEvent")[0].args,
              std::vector<std::string>{R"({"type":"level","level":"3"})"});
    EXPECT_TRUE(host->CallsNamed("sc")[0].args.empty());
    EXPECT_EQ(log.Count(spdlog::level::info, "host call logEvent {\"type\":\"level\""), 1);
    EXPECT_EQ(log.Count(spdlog::level::info, "host call unlockOverLevel 3"), 1);
    EXPECT_EQ(log.Count(spdlog::level::info, "host call closeAds"), 1);
    EXPECT_EQ(log.Count(spdlog::level::info, "host call sc"), 1);
    EXPECT_EQ(log.Count(spdlog::level::warn, "vibrate"), 1);
}

// Unknown names give a neutral answer instead of failing: nullopt for a string field and 0 for an
// int method. The parameters can also be replaced or taken away after the host is made, and the
// next read sees the change.
TEST_F(HostTest, FieldsAndIntMethods) {
    HostSettings s;
    s.params.emplace(R"({"bannerHeight":4})");
    s.notchHeight = 44;
    Make(s);
    EXPECT_EQ(host->GetStringField("params"), std::optional<std::string>(R"({"bannerHeight":4})"));
    EXPECT_EQ(host->GetStringField("other"), std::nullopt);
    EXPECT_EQ(host->CallIntMethod("nh"), 44);
    EXPECT_EQ(host->CallIntMethod("other"), 0);
    host->set_params(std::nullopt);
    EXPECT_EQ(host->GetStringField("params"), std::nullopt);
}

// Availability does not change between the two reads, yet each read brings its own message of type
// 0. A host that only reported changes would send one.
TEST_F(HostTest, ReadingTheParametersAgainRepeatsWhetherAVideoIsReady) {
    Make(Video(VideoAvailability::Always));
    host->GetStringField("params");
    Frame();
    host->GetStringField("params");
    Frame();
    EXPECT_EQ(receiver->OfType(0).size(), 2u);
}

TEST_F(HostTest, MessagesForAGameThatIsNotThereAreLoggedNotLost) {
    // The host looks its receiver up by object name, so renaming the object is enough to make
    // delivery fail while the component still exists.
    receiver->gameObject()->set_name("Elsewhere");
    Make(Video(VideoAvailability::Always));
    LogCapture log;
    host->GetStringField("params");
    Frame();
    EXPECT_EQ(log.Errors("no active object named \"SDK\""), 1);
}

}  // namespace
