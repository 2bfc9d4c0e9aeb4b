// Catches what the engine's log writes while a test runs, to look for the exact lines the
// game must log. The previous logger comes back at the end.
#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// Swaps the process-wide default logger on construction and puts the old one back on destruction,
// so nested captures must end in reverse order. Copying is off because a second copy would restore
// the old logger too early.
class LogCapture {
  public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };

    LogCapture() : previous_(spdlog::default_logger()), sink_(std::make_shared<Sink>()) {
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        // A new spdlog logger starts at info, which would drop trace and debug lines before they
        // reach the sink.
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy made under the lock, so a caller can loop over it while other threads go on
    // logging.
    std::vector<Line> lines() const {
        std::lock_guard lock(sink_->lock);
        return sink_->lines;
    }
    std::vector<std::string> At(spdlog::level::level_enum level) const {
        std::vector<std::string> out;
        for (const auto& l : lines())
            if (l.level == level) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> errors() const { return At(spdlog::level::err); }
    // Every line as "[level] text", one a line.
    std::string text() const {
        std::string all;
        for (const auto& l : lines()) {
            auto name = spdlog::level::to_string_view(l.level);
            all += "[" + std::string(name.data(), name.size()) + "] " + l.text + "\n";
        }
        return all;
    }
    // How many lines of that level contain `part`.
    int Count(spdlog::level::level_enum level, const std::string& part) const {
        auto all = At(level);
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& t) {
            return t.find(part) != std::string::npos;
        }));
    }
    int Errors(const std::string& part) const { return Count(spdlog::level::err, part); }
    void Clear() {
        std::lock_guard lock(sink_->lock);
        sink_->lines.clear();
    }

  private:
    // The base class holds its own mutex around sink_it_, but lines() and Clear() do not take that
    // one, so `lock` guards the list for writer and readers alike. The payload is the bare message
    // without a pattern, and it is copied because the view in `msg` is only good during the call.
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        mutable std::mutex lock;
        std::vector<Line> lines;
        void sink_it_(const spdlog::details::log_msg& msg) override {
            std::lock_guard guard(lock);
            lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
        }
        void flush_() override {}
    };
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace testing_support
