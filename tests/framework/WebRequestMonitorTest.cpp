// Network time: the date header's format, and requests to a web server of the test's own on
// 127.0.0.1 (no other network).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "core/World.h"
#include "framework/WebRequestMonitor.h"
#include "host/HttpDate.h"
#include "host/NetworkReachability.h"
#include "host/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

using CommonWorkFlow::WebRequestMonitor;
using testing_support::LocalHttpServer;
using testing_support::LogCapture;

namespace {

// Text that cannot be parsed fails the test, but the epoch is returned so the caller can go on
// without reading an empty optional.
std::chrono::system_clock::time_point Utc(const char* httpDate) {
    auto t = platform::ParseHttpDate(httpDate);
    EXPECT_TRUE(t) << httpDate;
    return t.value_or(std::chrono::system_clock::time_point{});
}

// One row of the table: the date as a server sends it and the text expected for it.
struct FormatCase {
    const char* header;
    const char* text;
};

class UniversalTimeFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Fields are joined by slashes without padding, and the hour is on a twelve-hour clock: 17 gives
// 5, 0 and 12 both give 12, 13 gives 1. Nothing marks morning or afternoon, so two times twelve
// hours apart on one day read the same.
TEST_P(UniversalTimeFormatTest, IsYearMonthDayHour12MinuteSecondWithoutZeros) {
    EXPECT_EQ(WebRequestMonitor::FormatUniversalTime(Utc(GetParam().header)), GetParam().text);
}

// The rows sit at the edges where the hour wraps: midnight, noon, 12:59:59 against 13:00:00, and
// the last second of the year. A leap day is among them.
INSTANTIATE_TEST_SUITE_P(
    Dates, UniversalTimeFormatTest,
    ::testing::Values(FormatCase{"Tue, 03 Feb 2026 17:05:09 GMT", "2026/2/3/5/5/9"},
                      FormatCase{"Thu, 01 Jan 2026 00:00:00 GMT", "2026/1/1/12/0/0"},
                      FormatCase{"Thu, 01 Jan 2026 00:30:05 GMT", "2026/1/1/12/30/5"},
                      FormatCase{"Sat, 14 Mar 2026 12:00:00 GMT", "2026/3/14/12/0/0"},
                      FormatCase{"Sat, 14 Mar 2026 12:59:59 GMT", "2026/3/14/12/59/59"},
                      FormatCase{"Sat, 14 Mar 2026 13:00:00 GMT", "2026/3/14/1/0/0"},
                      FormatCase{"Sun, 15 Mar 2026 01:02:03 GMT", "2026/3/15/1/2/3"},
                      FormatCase{"Sun, 15 Mar 2026 11:59:59 GMT", "2026/3/15/11/59/59"},
                      FormatCase{"Thu, 31 Dec 2026 23:59:59 GMT", "2026/12/31/11/59/59"},
                      FormatCase{"Tue, 29 Feb 2028 10:10:10 GMT", "2028/2/29/10/10/10"},
                      // The older forms HTTP allows.
                      FormatCase{"Tuesday, 03-Feb-26 17:05:09 GMT", "2026/2/3/5/5/9"},
                      FormatCase{"Tue Feb  3 17:05:09 2026", "2026/2/3/5/5/9"}));

// Besides empty and free text, a string of the right shape with impossible values must give no
// date, rather than one rolled over into range.
TEST(HttpDate, TextThatIsNoDateIsNotOne) {
    for (const char* text : {"", "soon", "Tue, 99 Foo 2026 25:61:61 GMT"})
        EXPECT_EQ(platform::ParseHttpDate(text), std::nullopt) << text;
}

// Each header passed in has to end with its own line break, because Content-Length follows
// directly. The length of 2 matches the body "ok".
std::string Response(const std::string& headers) {
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: 2\r\nConnection: close\r\n\r\nok";
}

class NetworkTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        platform::Time::Reset();
        // Forces the network to count as present, so the results do not depend on the machine
        // running the tests.
        platform::NetworkReachability::Override(true);
        monitor = platform::GameObject::Create("GameController")->AddComponent<WebRequestMonitor>();
    }
    void TearDown() override {
        platform::World::Reset();
        platform::Engine::Get().Reset();
        platform::NetworkReachability::Override(std::nullopt);
        // The address is static and outlives the monitor. It is cleared here because a later test
        // expects that none is set.
        WebRequestMonitor::SetNetworkTimeAddress("");
    }
    // Frames until the last request is over and its routine went on (at most ten seconds).
    void RunUntilDone() {
        // Each round is one frame of game time plus 5 ms of real time, in which the request's own
        // thread can work; 2000 rounds make the ten seconds.
        for (int i = 0; i < 2000; ++i) {
            platform::Engine::Get().Frame(1.0f / 60);
            // Without a request the pointer is null, and the loop runs to its limit.
            if (monitor->_webRequest && monitor->_webRequest->isDone()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The request may finish after the routine had its turn in that frame, so one more frame
        // lets the routine see the result and call back.
        platform::Engine::Get().Frame(1.0f / 60);
    }
    // Notes each callback in order, so comparing the whole list also shows that nothing else was
    // called.
    void AskTime() {
        monitor->GetGMTUniversalTime([this] { calls.push_back("start"); },
                                     [this](std::string t) { calls.push_back("time " + t); },
                                     [this] { calls.push_back("error"); });
    }
    WebRequestMonitor* monitor = nullptr;
    std::vector<std::string> calls;
};

TEST_F(NetworkTimeTest, TheServersDateArrivesOnTheMainThreadFormatted) {
    LocalHttpServer server(Response("Date: Tue, 03 Feb 2026 17:05:09 GMT\r\n"));
    ASSERT_TRUE(server.ok());
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    const auto mainThread = std::this_thread::get_id();
    // A default id matches no running thread, so the comparison below fails if the callback never
    // came.
    std::thread::id seenOn;
    monitor->GetGMTUniversalTime([this] { calls.push_back("start"); },
                                 [&](std::string t) {
                                     seenOn = std::this_thread::get_id();
                                     calls.push_back("time " + t);
                                 },
                                 [this] { calls.push_back("error"); });
    // Nothing but the start before the frames run.
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    RunUntilDone();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "time 2026/2/3/5/5/9"}));
    EXPECT_EQ(seenOn, mainThread);
    EXPECT_EQ(server.requests(), 1);
    // The monitor keeps the time in dt as well, and it formats to the same text.
    EXPECT_EQ(WebRequestMonitor::FormatUniversalTime(monitor->dt), "2026/2/3/5/5/9");
}

TEST_F(NetworkTimeTest, TheHeaderIsFoundInAnyCase) {
    // Header names ignore case in HTTP, and the spaces around the value must not reach the date
    // parser. Midnight reads as hour 12.
    LocalHttpServer server(Response("DATE:   Sat, 14 Mar 2026 00:00:00 GMT  \r\n"));
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    AskTime();
    RunUntilDone();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "time 2026/3/14/12/0/0"}));
}

TEST_F(NetworkTimeTest, AnAnswerWithoutADateCallsNothing) {
    LocalHttpServer server(Response(""));
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    AskTime();
    RunUntilDone();
    // A response did arrive, so this is no network error, but there is no time to report either.
    // The caller hears neither.
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(NetworkTimeTest, ADateThatCannotBeReadCallsNothingAndIsLogged) {
    LocalHttpServer server(Response("Date: someday\r\n"));
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    // Created before the request, so that nothing logged on the way is missed.
    LogCapture log;
    AskTime();
    RunUntilDone();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // The warning quotes the header's value as received, which is all that tells this case from a
    // missing date.
    EXPECT_EQ(log.Count(spdlog::level::warn, "date header cannot be read: someday"), 1);
}

// Headers far past what a web server sends end the request as an error; the date among them
// is not taken.
TEST_F(NetworkTimeTest, AServerSendingEndlessHeadersIsCutOff) {
    std::string headers;
    // 2000 lines of 55 to 58 bytes come to about 115 KB, and the valid date is placed after all of
    // them.
    for (int i = 0; i < 2000; ++i)
        headers += "X-Padding-" + std::to_string(i) + ": " + std::string(40, 'p') + "\r\n";
    LocalHttpServer server(Response(headers + "Date: Tue, 03 Feb 2026 17:05:09 GMT\r\n"));
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    AskTime();
    RunUntilDone();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "error"}));
}

TEST_F(NetworkTimeTest, ANetworkErrorCallsTheErrorCallback) {
    // Nothing should be listening on that port, so the connection fails without needing any
    // outside network.
    WebRequestMonitor::SetNetworkTimeAddress(
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/");
    LogCapture log;
    AskTime();
    RunUntilDone();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "error"}));
    // The whole list is compared, so a second logged error would fail the test too.
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"----------- 请求出错网络超时 系统错误 ---------------"});
}

TEST_F(NetworkTimeTest, WithoutANetworkTheErrorComesAtOnceAndNothingIsSent) {
    LocalHttpServer server(Response("Date: Tue, 03 Feb 2026 17:05:09 GMT\r\n"));
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    // Has to follow SetUp, which forces the network to count as present.
    platform::NetworkReachability::Override(false);
    LogCapture log;
    AskTime();
    // Checked before a frame has run: both callbacks come from within the call itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "error"}));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"该设备无网络连接"});
    // Gives a request started by mistake thirty frames to reach the server before the count is
    // checked.
    for (int i = 0; i < 30; ++i)
        platform::Engine::Get().Frame(1.0f / 60);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(monitor->_webRequest, nullptr);
}

TEST_F(NetworkTimeTest, WithoutAnAddressTheErrorComesAtOnce) {
    LogCapture log;
    // Neither SetUp nor this test sets an address, and again the error comes without a frame.
    AskTime();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "error"}));
    EXPECT_EQ(log.Errors("network time: no address is set"), 1);
}

TEST_F(NetworkTimeTest, APlainRequestCallsItsFinishOnAnyResponse) {
    LocalHttpServer server(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    std::vector<std::string> seen;
    // The start callback may be null. Finish means that some HTTP response came, so a 404 counts;
    // error is for getting none.
    monitor->baseRequset(
        server.url(), nullptr, [&] { seen.push_back("finish"); }, [&] { seen.push_back("error"); });
    RunUntilDone();
    EXPECT_EQ(seen, std::vector<std::string>{"finish"});
    // The monitor still holds the request after the callback, so its status can be read.
    EXPECT_EQ(monitor->_webRequest->responseCode(), 404);
}

TEST_F(NetworkTimeTest, DestroyingTheMonitorCancelsItsRequestWithoutCallbacks) {
    LocalHttpServer server("");  // never answers
    WebRequestMonitor::SetNetworkTimeAddress(server.url());
    AskTime();
    platform::Engine::Get().Frame(1.0f / 60);
    // A weak pointer, because a shared one would keep the request alive and expired() could never
    // become true.
    std::weak_ptr<platform::WebRequest> request = monitor->_webRequest;
    ASSERT_FALSE(request.expired());
    // The fixture's monitor pointer is not cleared and must not be used from here on.
    platform::Destroy(monitor->gameObject());
    platform::Engine::Get().Frame(1.0f / 60);
    // The request went with its routine: cancelled and its thread joined.
    EXPECT_TRUE(request.expired());
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

TEST(NetworkReachability, FollowsTheOverride) {
    platform::NetworkReachability::Override(false);
    EXPECT_FALSE(platform::NetworkReachability::IsReachable());
    platform::NetworkReachability::Override(true);
    EXPECT_TRUE(platform::NetworkReachability::IsReachable());
    // Lifts the override, which is static and would otherwise reach the tests that follow.
    platform::NetworkReachability::Override(std::nullopt);
}

}  // namespace
