// Rewarded-video requests and the host's "receivedAdMsg" messages, through the bridge and the
// desktop host with scripted videos.
#include <gtest/gtest.h>

#include "support/ServicesFixture.h"

using testing_support::LogCapture;
using testing_support::ServicesTest;

namespace {

// The services are already running when a test body starts, and what the start sent to the host
// has been cleared. So a call count of one and calls()[0] refer to what the test itself set off.
class AdsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        StartServices();
        host->ClearCalls();
    }
    int rewards = 0;
    // The returned callback holds a pointer to the fixture, and each run adds one to the shared
    // counter. A second payment therefore shows as 2 and is not hidden by a flag.
    CommonWorkFlow::Callback<> Reward() {
        return [this] { ++rewards; };
    }
};

// No message is sent by hand here, so the availability seen comes from the start itself.
TEST_F(AdsTest, StartingTheServicesHearsThatAVideoIsReady) {
    EXPECT_EQ(SDKSupervisorDemo::_ins, sdk);
    EXPECT_TRUE(SDKSupervisorDemo::isInitSDK);
    EXPECT_TRUE(sdk->HasVideoADS());
    EXPECT_FALSE(sdk->ADSPlaying());
}

TEST_F(AdsTest, ARequestSendsShowAdsAndWaitsForTheVideo) {
    sdk->ShowADS(2, 6, Reward());
    EXPECT_EQ(host->calls().size(), 1u);
    EXPECT_EQ(host->calls()[0].name, "showAds");
    EXPECT_EQ(host->calls()[0].args, std::vector<std::string>{"{\"adType\":2,\"adPlace\":6}"});
    EXPECT_EQ(sdk->AdPlace(), 6);
    // Read before the test has run a frame: the request itself leaves the video unavailable and
    // the play under way.
    EXPECT_FALSE(sdk->HasVideoADS());
    EXPECT_TRUE(sdk->ADSPlaying());
    Frame();
    // The host says no video is ready while one plays.
    EXPECT_FALSE(sdk->HasVideoADS());
    EXPECT_EQ(rewards, 0);
}

class OtherAdTypeTest : public AdsTest, public ::testing::WithParamInterface<int> {};

TEST_P(OtherAdTypeTest, SendsNothingAndChangesNothing) {
    // The first request and the two messages set up a state that a wrongly accepted second request
    // would visibly change: the place is 8 and not 9, a video is available, nothing is playing,
    // and a reward is pending.
    sdk->ShowADS(2, 8, Reward());
    // The first number is the message kind: 0 carries hasAd, 1 carries reward and 2 carries
    // adPlayStatus. The second number is the ad type, and the last two arguments are the field and
    // its value.
    HostSends(AdMsg(0, 2, "hasAd", 1));
    HostSends(AdMsg(2, 2, "adPlayStatus", 0));
    host->ClearCalls();
    int other = 0;
    sdk->ShowADS(GetParam(), 9, [&] { ++other; });
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(sdk->HasVideoADS());
    EXPECT_FALSE(sdk->ADSPlaying());
    EXPECT_EQ(sdk->AdPlace(), 8);
    // The pending reward is still the first request's.
    HostSends(AdMsg(1, 2, "reward", 1));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(other, 0);
}

// Type 2 is left out because it is the one type for which these tests see a showAds call go out.
INSTANTIATE_TEST_SUITE_P(Kinds, OtherAdTypeTest, ::testing::Values(4, 1, 0, -2));

TEST_F(AdsTest, RequestsBeforeTheServicesStartAreDropped) {
    // SetUp has already started the services, so the state before a start is made by turning the
    // flag back off.
    SDKSupervisorDemo::isInitSDK = false;
    sdk->ShowADS(2, 6, Reward());
    EXPECT_TRUE(host->calls().empty());
    EXPECT_FALSE(sdk->ADSPlaying());
}

// The play ends with the reward message alone; no adPlayStatus message is needed. The callback is
// not used up by paying, so code that passes one in must cope with being called again.
TEST_F(AdsTest, EachRewardMessageCallsThePendingRewardAndEndsThePlay) {
    sdk->ShowADS(2, 6, Reward());
    HostSends(AdMsg(1, 2, "reward", 1));
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(sdk->ADSPlaying());
    // The reward stays pending; the same message pays again.
    HostSends(AdMsg(1, 2, "reward", 1));
    EXPECT_EQ(rewards, 2);
}

// Refusing the reward and ending the play are separate messages. After reward 0 the play goes on,
// adPlayStatus 1 leaves it running, and only adPlayStatus 0 ends it, still without payment.
TEST_F(AdsTest, ANoRewardMessageChangesNothingUntilThePlayEnds) {
    sdk->ShowADS(2, 7, Reward());
    HostSends(AdMsg(1, 2, "reward", 0));
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(sdk->ADSPlaying());
    HostSends(AdMsg(2, 2, "adPlayStatus", 1));
    EXPECT_TRUE(sdk->ADSPlaying());
    HostSends(AdMsg(2, 2, "adPlayStatus", 0));
    EXPECT_FALSE(sdk->ADSPlaying());
    EXPECT_EQ(rewards, 0);
}

// A video is available after the start, so the first message has something to switch off. The
// message for type 4 must not switch it back on, while the value 3 for type 2 counts as available
// just as 1 does.
TEST_F(AdsTest, AvailabilityFollowsTheHostForRewardedVideosOnly) {
    HostSends(AdMsg(0, 2, "hasAd", 0));
    EXPECT_FALSE(sdk->HasVideoADS());
    HostSends(AdMsg(0, 4, "hasAd", 1));
    EXPECT_FALSE(sdk->HasVideoADS());
    HostSends(AdMsg(0, 2, "hasAd", 3));
    EXPECT_TRUE(sdk->HasVideoADS());
}

TEST_F(AdsTest, EveryMessageIsLoggedAsReceivedAndOtherKindsAreIgnored) {
    LogCapture log;
    sdk->ShowADS(2, 6, Reward());
    // Kind 7 is none of the three handled ones, yet the message carries reward 1, so a handler
    // that looked only at the field would pay. The logged text has its keys in alphabetical order,
    // which is why "function" moves behind "adType".
    HostSends(R"({"function":"receivedAdMsg","msgType":7,"adType":2,"reward":1})");
    EXPECT_EQ(log.Errors("接收的信息 ----- "
                         R"({"adType":2,"function":"receivedAdMsg","msgType":7,"reward":1})"),
              1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(sdk->ADSPlaying());
}

TEST_F(AdsTest, AMessageIsLoggedOnceAndCutShortHoweverItFails) {
    LogCapture log;
    // The msgType is text, so the message is logged as received and then dropped. The 50000
    // letters of padding would swell the log if either line repeated the message in full; the
    // whole log must stay under 2000 characters and state the full length.
    HostSends(R"({"function":"receivedAdMsg","msgType":"x","adType":2,"pad":")" +
              std::string(50000, 'p') + "\"}");
    const std::string all = log.text();
    EXPECT_EQ(log.Errors("接收的信息 ----- "), 1);
    EXPECT_EQ(log.Errors("receivedAdMsg dropped"), 1);
    EXPECT_LT(all.size(), 2000u);
    EXPECT_NE(all.find("bytes in all]"), std::string::npos);
}

// Messages with a field missing or of the wrong kind: logged, dropped, nothing changes.
class MalformedAdMessageTest : public AdsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedAdMessageTest, IsLoggedAndDropped) {
    sdk->ShowADS(2, 6, Reward());
    // Sent while the video plays, so that playing and available are both true. A malformed message
    // acted on by mistake would then pay, end the play or withdraw the video, and one of the
    // checks below would fail.
    HostSends(AdMsg(0, 2, "hasAd", 1));
    LogCapture log;
    HostSends(GetParam());
    EXPECT_EQ(log.Errors("receivedAdMsg dropped"), 1) << GetParam();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(sdk->ADSPlaying());
    EXPECT_TRUE(sdk->HasVideoADS());
}

// The cases cover a missing msgType, adType or value, and values of the wrong kind. 1.0 is refused
// although it equals 1, because it is not an integer. 4294967297 is 2^32 + 1, which would turn
// into 1, a reward, if it were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Messages, MalformedAdMessageTest,
    ::testing::Values(R"({"function":"receivedAdMsg","adType":2,"reward":1})",
                      R"({"function":"receivedAdMsg","msgType":1,"reward":1})",
                      R"({"function":"receivedAdMsg","msgType":"1","adType":2,"reward":1})",
                      R"({"function":"receivedAdMsg","msgType":1.0,"adType":2,"reward":1})",
                      R"({"function":"receivedAdMsg","msgType":1,"adType":true,"reward":1})",
                      R"({"function":"receivedAdMsg","msgType":4294967297,"adType":2,"reward":1})",
                      R"({"function":"receivedAdMsg","msgType":1,"adType":2})",
                      R"({"function":"receivedAdMsg","msgType":1,"adType":2,"reward":"1"})",
                      R"({"function":"receivedAdMsg","msgType":0,"adType":2,"hasAd":null})",
                      R"({"function":"receivedAdMsg","msgType":2,"adType":2,"adPlayStatus":[0]})"));

TEST_F(AdsTest, ARewardThatAsksForTheNextVideoReplacesItsOwnCallback) {
    int first = 0, second = 0;
    // The inner request arrives while the outer callback is still running, so the pending callback
    // is replaced during its own call. The second reward message then reaches only the new one:
    // first stays at 1 and second becomes 1.
    sdk->ShowADS(2, 6, [&] {
        ++first;
        sdk->ShowADS(2, 10, [&] { ++second; });
    });
    HostSends(AdMsg(1, 2, "reward", 1));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(sdk->AdPlace(), 10);
    HostSends(AdMsg(1, 2, "reward", 1));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// What goes out to the host for each of the services' calls, argument text exactly.
struct OutgoingCase {
    const char* what;
    std::function<void(SDKSupervisorDemo&)> call;
    const char* name;
    std::vector<std::string> args;
};

class OutgoingTest : public AdsTest, public ::testing::WithParamInterface<OutgoingCase> {};

TEST_P(OutgoingTest, SendsTheHostProtocolText) {
    GetParam().call(*sdk);
    // This check has to stop the test, since the next lines read calls()[0], which does not exist
    // if nothing was sent.
    ASSERT_EQ(host->calls().size(), 1u);
    EXPECT_EQ(host->calls()[0].name, GetParam().name);
    EXPECT_EQ(host->calls()[0].args, GetParam().args);
}

// The level goes out as quoted text ("12") while the unlock line is a plain number (5).
// UnlockForADS passes its argument on without wrapping it in JSON, and Privacy sends no argument.
// The last case asks for a video without giving a callback.
INSTANTIATE_TEST_SUITE_P(
    Calls, OutgoingTest,
    ::testing::Values(OutgoingCase{"RemoveADS",
                                   [](SDKSupervisorDemo& s) { s.RemoveADS(4); },
                                   "closeAds",
                                   {"{\"adType\":4}"}},
                      OutgoingCase{"FBDataLevel",
                                   [](SDKSupervisorDemo& s) { s.FBDataLevel(12); },
                                   "logEvent",
                                   {"{\"type\":\"level\",\"level\":\"12\"}"}},
                      OutgoingCase{"FBDataTrutorial",
                                   [](SDKSupervisorDemo& s) { s.FBDataTrutorial(1); },
                                   "logEvent",
                                   {"{\"type\":\"trutorial\",\"success\":1}"}},
                      OutgoingCase{"FBDataUnlock",
                                   [](SDKSupervisorDemo& s) { s.FBDataUnlock(5); },
                                   "logEvent",
                                   {"{\"type\":\"unlock\",\"line\":5}"}},
                      OutgoingCase{"UnlockForADS",
                                   [](SDKSupervisorDemo& s) { s.UnlockForADS("3"); },
                                   "unlockOverLevel",
                                   {"3"}},
                      OutgoingCase{"Privacy", [](SDKSupervisorDemo& s) { s.Privacy(); }, "sc", {}},
                      OutgoingCase{"ShowADS",
                                   [](SDKSupervisorDemo& s) { s.ShowADS(2, 20); },
                                   "showAds",
                                   {"{\"adType\":2,\"adPlace\":20}"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The height is asked of whichever host is installed at the time and not kept: 0 from the default
// host, 37 from its replacement, and 0 again once no host is installed.
TEST_F(AdsTest, TheNotchHeightIsWhatTheHostAnswers) {
    EXPECT_EQ(sdk->GetNotchHeight(), 0);
    auto s = HostDefaults();
    s.notchHeight = 37;
    MakeHost(s);
    EXPECT_EQ(sdk->GetNotchHeight(), 37);
    platform::NativeHost::Install(nullptr);
    EXPECT_EQ(sdk->GetNotchHeight(), 0);
}

}  // namespace
