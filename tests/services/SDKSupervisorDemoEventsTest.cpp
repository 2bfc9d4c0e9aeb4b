// Design events: their ids from the statistics table, and the test-mode log line.
#include <gtest/gtest.h>

#include "support/ServicesFixture.h"

using testing_support::LogCapture;
using testing_support::ServicesTest;

namespace {

class EventsTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Each row is filed under its key, and the second text in the row is the event id that
        // goes out, so "Shop_Gem" is sent as "Shop:Gem".
        auto& table = GameDataUtils::statisticsDatas;
        table["Shop_Gem"] = {"Shop_Gem", "Shop:Gem", "shop"};
        table["Gather_x2Click_Ads"] = {"Gather_x2Click_Ads", "Gather:x2Click:Ads", "ads"};
        table["Guide_Gather2"] = {"Guide_Gather2", "Guide:Gather2", "guide"};
    }
    void StartWithParams(const std::string& params) {
        // The parameters have to be in the host before the services start, so the host is replaced
        // first.
        auto s = HostDefaults();
        s.params = params;
        MakeHost(s);
        StartServices();
    }
};

struct NamingCase {
    const char* key;
    std::vector<std::string> args;
    const char* id;
};

class DesignEventNamingTest : public EventsTest,
                              public ::testing::WithParamInterface<NamingCase> {};

TEST_P(DesignEventNamingTest, TheIdIsTheTableValueWithTheArgumentsJoinedByColons) {
    StartServices();
    SDKSupervisorDemo::GADesignEvent(GetParam().key, GetParam().args);
    EXPECT_EQ(analytics->ids, std::vector<std::string>{GetParam().id});
}

// An empty argument still gets its colon, so "" and "x" give "Guide:Gather2::x", while an empty
// list adds nothing to the id.
INSTANTIATE_TEST_SUITE_P(
    Table, DesignEventNamingTest,
    ::testing::Values(NamingCase{"Shop_Gem", {"a", "b"}, "Shop:Gem:a:b"},
                      NamingCase{"Shop_Gem", {}, "Shop:Gem"},
                      NamingCase{"Gather_x2Click_Ads", {"2"}, "Gather:x2Click:Ads:2"},
                      NamingCase{"Guide_Gather2", {"", "x"}, "Guide:Gather2::x"}));

TEST_F(EventsTest, AKeyMissingFromTheTableIsLoggedAndNothingIsSent) {
    StartServices();
    LogCapture log;
    SDKSupervisorDemo::GADesignEvent("No_Such_Key", {"first", "second"});
    // Keys are matched by case, so "shop_gem" does not find "Shop_Gem". The log line ends with the
    // first argument, and with nothing when the list is empty.
    SDKSupervisorDemo::GADesignEvent("shop_gem", {});
    EXPECT_TRUE(analytics->ids.empty());
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"No_Such_Key   ----------错误不存在 key -------------first",
                                        "shop_gem   ----------错误不存在 key -------------"}));
}

// Even the unknown key leaves no error, so a call before the start is dropped before its key is
// reported as missing.
TEST_F(EventsTest, EventsBeforeTheServicesStartAreDropped) {
    LogCapture log;
    SDKSupervisorDemo::GADesignEvent("Shop_Gem", {"a"});
    SDKSupervisorDemo::GADesignEvent("No_Such_Key", {"a"});
    EXPECT_TRUE(analytics->ids.empty());
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(EventsTest, StartingTheServicesInitialisesTheAnalyticsClientOnce) {
    StartServices();
    EXPECT_EQ(analytics->initialized, 1);
}

TEST_F(EventsTest, InTestModeEveryEventIsAlsoLogged) {
    StartWithParams(R"({"isCommonLog":1})");
    // Captured only after the start, so the exact comparison below sees just the line for this
    // event. Logging comes on top of sending and does not replace it.
    LogCapture log;
    SDKSupervisorDemo::GADesignEvent("Shop_Gem", {"a"});
    EXPECT_EQ(analytics->ids, std::vector<std::string>{"Shop:Gem:a"});
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"Shop:Gem:a   ----------测试数据-------------"});
    EXPECT_EQ(SDKSupervisorDemo::isCommonLog, 1);
}

class NotTestModeTest : public EventsTest, public ::testing::WithParamInterface<const char*> {};

// NewDesignEvent takes a finished id and needs no table row. Only the value 1 turns the log line
// on; 0, 2 and an absent key do not.
TEST_P(NotTestModeTest, EventsAreSentWithoutALogLine) {
    StartWithParams(GetParam());
    LogCapture log;
    SDKSupervisorDemo::NewDesignEvent("X:Y");
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(analytics->ids, std::vector<std::string>{"X:Y"});
    // Without parameters the read is tried again next time.
    if (*GetParam())
        EXPECT_NE(SDKSupervisorDemo::isCommonLog, -1);
    else
        EXPECT_EQ(SDKSupervisorDemo::isCommonLog, -1);
}

INSTANTIATE_TEST_SUITE_P(Params, NotTestModeTest,
                         ::testing::Values(R"({"isCommonLog":0})", R"({"bannerHeight":3})",
                                           R"({"isCommonLog":2})", ""));

// The value stays at -1 after a failed read, so each event tries again: two events give two
// errors. Both events are still sent.
TEST_F(EventsTest, AnIsCommonLogOfTheWrongKindIsLoggedAndReadAgainNextTime) {
    StartWithParams(R"({"isCommonLog":"yes"})");
    LogCapture log;
    SDKSupervisorDemo::NewDesignEvent("A");
    SDKSupervisorDemo::NewDesignEvent("B");
    EXPECT_EQ(analytics->ids, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log.Errors("get isCommonLog configParams error "), 2);
    EXPECT_EQ(SDKSupervisorDemo::isCommonLog, -1);
}

}  // namespace
