// What the code logs while a test runs is kept, not printed: the output of a passing run is
// the test framework's own lines. When a test fails, its last lines of log are printed after
// it, where they help. A test that installs a logger of its own (to look at its lines) puts
// this one back when it is done, as every test here does.
#include <gtest/gtest.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kKeptLines = 200;

class QuietTestLog : public testing::EmptyTestEventListener {
  public:
    QuietTestLog() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kKeptLines)) {
        sink_->set_pattern("  log [%l] %v");
        logger_ = std::make_shared<spdlog::logger>("test", sink_);
        logger_->set_level(spdlog::level::info);
        spdlog::set_default_logger(logger_);
    }

    void OnTestStart(const testing::TestInfo&) override {
        spdlog::set_default_logger(logger_);
        // Lines of the test before (or of start-up) are not this test's.
        sink_->flush();
        Drop();
    }

    void OnTestEnd(const testing::TestInfo& info) override {
        spdlog::set_default_logger(logger_);
        if (info.result() == nullptr || !info.result()->Failed()) return;
        const auto lines = sink_->last_formatted();
        if (lines.empty()) return;
        std::printf("  the log of %s.%s (its last %zu lines):\n", info.test_suite_name(),
                    info.name(), lines.size());
        for (const std::string& line : lines)
            std::printf("%s", line.c_str());
        std::fflush(stdout);
    }

  private:
    // The ring buffer cannot be emptied: a fresh one takes its place.
    void Drop() {
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kKeptLines);
        sink_->set_pattern("  log [%l] %v");
        logger_ = std::make_shared<spdlog::logger>("test", sink_);
        logger_->set_level(spdlog::level::info);
        spdlog::set_default_logger(logger_);
    }

    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> logger_;
};

// Installed before main() runs the tests; the framework owns the listener from here on.
const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new QuietTestLog);
    return true;
}();

}  // namespace
