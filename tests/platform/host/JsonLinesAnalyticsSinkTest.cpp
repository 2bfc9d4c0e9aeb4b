#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Clock.h"
#include "host/JsonLinesAnalyticsSink.h"
#include "support/LogCapture.h"

using platform::JsonLinesAnalyticsSink;
using testing_support::LogCapture;

namespace {

class AnalyticsSinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("analytics-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        file = dir / "data" / "analytics.jsonl";
        // 2026-02-03 17:05:09.120 UTC
        platform::Clock::Pin(platform::Clock::TimePoint(std::chrono::milliseconds(1770138309120)));
    }
    void TearDown() override {
        platform::Clock::Unpin();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, file;
};

TEST_F(AnalyticsSinkTest, EachEventIsALineWithItsTime) {
    {
        JsonLinesAnalyticsSink sink(file);
        sink.DesignEvent("Shop:Gem:a:b");
        platform::Clock::Advance(std::chrono::milliseconds(1500));
        sink.DesignEvent("Day0Start_UnlockCar:0");
    }
    auto events = JsonLinesAnalyticsSink::ReadAll(file);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, "Shop:Gem:a:b");
    EXPECT_EQ(events[0].time, "2026-02-03T17:05:09.120Z");
    EXPECT_EQ(events[1].time, "2026-02-03T17:05:10.620Z");
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, R"({"id":"Shop:Gem:a:b","time":"2026-02-03T17:05:09.120Z"})");
}

TEST_F(AnalyticsSinkTest, ALaterRunAppendsAndALineCutShortStaysOneBadLine) {
    JsonLinesAnalyticsSink(file).DesignEvent("first");
    // A crash in the middle of a line.
    std::ofstream(file, std::ios::app | std::ios::binary) << R"({"id":"cut)";
    JsonLinesAnalyticsSink(file).DesignEvent("after");
    LogCapture log;
    auto events = JsonLinesAnalyticsSink::ReadAll(file);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, "first");
    EXPECT_EQ(events[1].id, "after");
    EXPECT_EQ(log.Count(spdlog::level::warn, "line 2 is not an event"), 1);
}

TEST_F(AnalyticsSinkTest, AnIdThatIsNotUtf8IsStillRecorded) {
    JsonLinesAnalyticsSink(file).DesignEvent("bad\xff id");
    auto events = JsonLinesAnalyticsSink::ReadAll(file);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, "bad\xEF\xBF\xBD id");
}

TEST_F(AnalyticsSinkTest, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    std::filesystem::create_directories(file);  // a directory where the file should be
    JsonLinesAnalyticsSink sink(file);
    LogCapture log;
    sink.DesignEvent("a");
    sink.DesignEvent("b");
    EXPECT_EQ(log.Errors("analytics: cannot write"), 1);
}

TEST(IsoUtcMilliseconds, FormatsUtcWithMilliseconds) {
    using namespace std::chrono;
    EXPECT_EQ(platform::IsoUtcMilliseconds(system_clock::time_point(milliseconds(0))),
              "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(platform::IsoUtcMilliseconds(system_clock::time_point(milliseconds(-1))),
              "1969-12-31T23:59:59.999Z");
}

}  // namespace
