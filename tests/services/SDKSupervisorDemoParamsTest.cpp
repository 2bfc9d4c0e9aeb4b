// The remote parameters the host hands over, and their defaults when it has none.
#include <gtest/gtest.h>

#include "support/ServicesFixture.h"

using testing_support::LogCapture;
using testing_support::ServicesTest;

namespace {

class ParamsTest : public ServicesTest {
  protected:
    // The optional tells a host that has no parameters (nullopt) from one that hands over an empty
    // text.
    void StartWithParams(std::optional<std::string> params) {
        auto s = HostDefaults();
        s.params = std::move(params);
        MakeHost(s);
        StartServices();
    }
};

// With no parameters at all, the text accessors return nullopt, except the channel, which is
// empty. Reviews are the one flag that is on by default.
TEST_F(ParamsTest, WithoutParametersEveryAccessorGivesItsDefault) {
    StartWithParams(std::nullopt);
    EXPECT_TRUE(SDKSupervisorDemo::configParams.is_null());
    EXPECT_TRUE(SDKSupervisorDemo::IsShowReview());
    EXPECT_EQ(SDKSupervisorDemo::GetReviewUrl(), std::nullopt);
    EXPECT_FALSE(SDKSupervisorDemo::IsUseUmeng());
    EXPECT_EQ(SDKSupervisorDemo::GetUmengAppKey(), std::nullopt);
    EXPECT_EQ(SDKSupervisorDemo::GetUmengChannel(), "");
    EXPECT_FALSE(SDKSupervisorDemo::IsUseGameAnalytics());
    EXPECT_EQ(SDKSupervisorDemo::GetGameAnalyticsGamekey(), std::nullopt);
    EXPECT_EQ(SDKSupervisorDemo::GetGameAnalyticsSecretkey(), std::nullopt);
    EXPECT_EQ(SDKSupervisorDemo::GetBannerHeight(), 0);
    EXPECT_FALSE(SDKSupervisorDemo::isTest());
}

TEST_F(ParamsTest, WithParametersTheAccessorsReadThem) {
    StartWithParams(R"({"isShowReview":0,"reviewUrl":"https://r","isUseUmeng":1,
        "umengAppkey":"uk","umengChannel":"ch","isUseGameAnalytics":1,
        "gameAnalyticsGamekey":"gk","gameAnalyticsSecretkey":"sk","bannerHeight":120,
        "isCommonLog":1})");
    EXPECT_FALSE(SDKSupervisorDemo::IsShowReview());
    EXPECT_EQ(SDKSupervisorDemo::GetReviewUrl(), "https://r");
    EXPECT_TRUE(SDKSupervisorDemo::IsUseUmeng());
    EXPECT_EQ(SDKSupervisorDemo::GetUmengAppKey(), "uk");
    EXPECT_EQ(SDKSupervisorDemo::GetUmengChannel(), "ch");
    EXPECT_TRUE(SDKSupervisorDemo::IsUseGameAnalytics());
    EXPECT_EQ(SDKSupervisorDemo::GetGameAnalyticsGamekey(), "gk");
    EXPECT_EQ(SDKSupervisorDemo::GetGameAnalyticsSecretkey(), "sk");
    EXPECT_EQ(SDKSupervisorDemo::GetBannerHeight(), 120);
    // The height can be read through the class or through the instance, with the same result.
    EXPECT_EQ(sdk->GetBannerHeight(), 120);
    EXPECT_TRUE(SDKSupervisorDemo::isTest());
}

// Once there are parameters, a missing text key reads as "" and no longer as nullopt, so callers
// can meet both forms of "not set".
TEST_F(ParamsTest, AbsentKeysInParametersReadAsEmptyOrZero) {
    StartWithParams(R"({"somethingElse":true})");
    EXPECT_TRUE(SDKSupervisorDemo::IsShowReview());
    EXPECT_EQ(SDKSupervisorDemo::GetReviewUrl(), "");
    EXPECT_FALSE(SDKSupervisorDemo::IsUseUmeng());
    EXPECT_EQ(SDKSupervisorDemo::GetUmengAppKey(), "");
    EXPECT_EQ(SDKSupervisorDemo::GetGameAnalyticsGamekey(), "");
    EXPECT_EQ(SDKSupervisorDemo::GetBannerHeight(), 0);
    EXPECT_FALSE(SDKSupervisorDemo::isTest());
}

// The flags are not plain truth values: 2 and -1 leave the two services off, and 5 leaves reviews
// on.
TEST_F(ParamsTest, OnlyTheValueOneSwitchesAFlagOnAndOnlyZeroSwitchesReviewsOff) {
    StartWithParams(R"({"isUseUmeng":2,"isUseGameAnalytics":-1,"isShowReview":5})");
    EXPECT_FALSE(SDKSupervisorDemo::IsUseUmeng());
    EXPECT_FALSE(SDKSupervisorDemo::IsUseGameAnalytics());
    EXPECT_TRUE(SDKSupervisorDemo::IsShowReview());
}

TEST_F(ParamsTest, ValuesOfTheWrongKindReadAsTheirDefaultWithAWarning) {
    StartWithParams(R"({"bannerHeight":"120","reviewUrl":7,"isUseUmeng":true})");
    // Captured after the start, so the warnings counted come from the accessors, one for each read
    // below. The JSON value true is not the number 1, so the flag stays off.
    LogCapture log;
    EXPECT_EQ(SDKSupervisorDemo::GetBannerHeight(), 0);
    EXPECT_EQ(SDKSupervisorDemo::GetReviewUrl(), "");
    EXPECT_FALSE(SDKSupervisorDemo::IsUseUmeng());
    EXPECT_EQ(log.Count(spdlog::level::warn, "remote parameter \"bannerHeight\""), 1);
    EXPECT_EQ(log.Count(spdlog::level::warn, "remote parameter \"reviewUrl\""), 1);
}

// Parameters that cannot be used: an error, and no parameters at all.
class BadParamsTest : public ParamsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadParamsTest, LeaveNoParametersAndLogAnError) {
    // The capture has to begin before the start, because the parameters are read and the error is
    // logged during it.
    LogCapture log;
    StartWithParams(std::string(GetParam()));
    EXPECT_TRUE(SDKSupervisorDemo::configParams.is_null());
    EXPECT_EQ(log.Errors("GetConfigParam: "), 1);
    EXPECT_EQ(SDKSupervisorDemo::GetBannerHeight(), 0);
    EXPECT_TRUE(SDKSupervisorDemo::IsShowReview());
    // The services started all the same.
    EXPECT_TRUE(SDKSupervisorDemo::isInitSDK);
}

// "[1,2]", "42" and the quoted text are valid JSON but not objects, and they are refused like the
// broken texts. An object followed by more text is refused as a whole.
INSTANTIATE_TEST_SUITE_P(Texts, BadParamsTest,
                         ::testing::Values("{", "not json", "[1,2]", "42", "\"text\"",
                                           "{\"a\":1} trailing"));

// A phone host's parameters past the limits: no parameters, and the error names the limit.
struct OverLimitParams {
    const char* name;
    std::string params;
    const char* problem;
};

class OverLimitParamsTest : public ParamsTest,
                            public ::testing::WithParamInterface<OverLimitParams> {};

TEST_P(OverLimitParamsTest, AreNotTaken) {
    LogCapture log;
    StartWithParams(GetParam().params);
    EXPECT_TRUE(SDKSupervisorDemo::configParams.is_null());
    EXPECT_EQ(log.Errors(std::string("GetConfigParam: the text of the host's params ") +
                         GetParam().problem),
              1)
        << log.text().substr(0, 300);
    // The log stays short even for the 70016-byte text, so the refused text is not repeated in
    // full.
    EXPECT_LT(log.text().size(), 2000u);
}

// A hundred open brackets go past the limit of 64 levels. The long text is 14 bytes before the
// value, 70000 in it and 2 after it, which makes the 70016 in the message.
INSTANTIATE_TEST_SUITE_P(
    Texts, OverLimitParamsTest,
    ::testing::Values(OverLimitParams{"TooDeep", std::string(100, '[') + std::string(100, ']'),
                                      "nests deeper than 64 levels"},
                      OverLimitParams{"TooLong",
                                      "{\"reviewUrl\":\"" + std::string(70000, 'u') + "\"}",
                                      "is 70016 bytes long"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a broken text, an empty one is not an error; it leaves the same null parameters as having
// none.
TEST_F(ParamsTest, EmptyParametersAreNoParameters) {
    LogCapture log;
    StartWithParams("");
    EXPECT_TRUE(SDKSupervisorDemo::configParams.is_null());
    EXPECT_EQ(log.Errors("GetConfigParam"), 0);
}

TEST_F(ParamsTest, ParametersOnceReadAreKept) {
    StartWithParams(R"({"bannerHeight":10})");
    host->set_params(R"({"bannerHeight":99})");
    // Asking again does not replace parameters already held, so the host's later value of 99 is
    // not seen.
    sdk->GetConfigParam();
    EXPECT_EQ(SDKSupervisorDemo::GetBannerHeight(), 10);
}

}  // namespace
