#include "core/Log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "core/LogFiles.h"
#include "core/LogText.h"

namespace platform {

namespace {
std::atomic<int> g_errors{0};
std::atomic<int> g_warnings{0};

// The text of a line, escaped and cut: every sink of the log writes it this way, whoever
// called spdlog.
class SafeText final : public spdlog::custom_flag_formatter {
  public:
    void format(const spdlog::details::log_msg& msg, const std::tm&,
                spdlog::memory_buf_t& dest) override {
        std::string line;
        AppendLogLine(std::string_view(msg.payload.data(), msg.payload.size()), line);
        dest.append(line.data(), line.data() + line.size());
    }
    std::unique_ptr<custom_flag_formatter> clone() const override {
        return std::make_unique<SafeText>();
    }
};

// Set while a line meant for the player is written: logging is synchronous, so the sinks see
// it on the same thread.
thread_local bool t_forPlayer = false;

struct ForPlayer {
    ForPlayer() { t_forPlayer = true; }
    ~ForPlayer() { t_forPlayer = false; }
    ForPlayer(const ForPlayer&) = delete;
    ForPlayer& operator=(const ForPlayer&) = delete;
};

// The terminal: the player's lines as plain sentences, a problem marked as one. With
// `everything` (no log file) it shows every line.
class PlayerConsoleSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    explicit PlayerConsoleSink(bool everything) : everything_(everything) {}

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (!t_forPlayer && !everything_) return;
        std::string line;
        if (msg.level >= spdlog::level::err)
            line = "error: ";
        else if (msg.level == spdlog::level::warn)
            line = "warning: ";
        AppendLogLine(std::string_view(msg.payload.data(), msg.payload.size()), line);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    void flush_() override { std::fflush(stderr); }

  private:
    bool everything_;
};

std::unique_ptr<spdlog::formatter> LineFormatter() {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<SafeText>('*').set_pattern("[%H:%M:%S.%e] [%l] %*");
    return formatter;
}

}  // namespace

void Log::Init(const std::filesystem::path& file, std::size_t maxFileBytes) {
    std::vector<spdlog::sink_ptr> sinks;
    std::vector<std::string> problems;
    // The terminal gets what the player needs; the file gets the whole story.
    sinks.push_back(std::make_shared<PlayerConsoleSink>(file.empty()));
    if (!file.empty()) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        if (ec)
            problems.push_back("the folder of the log file " + LogValue(file.string()) +
                               " cannot be made (" + ec.message() + ")");
        if (std::string moved = MoveEarlierLogsAlong(file, kKeptStarts); !moved.empty())
            problems.push_back(moved);
        std::string error;
        if (auto sink = CappedFileSink::Open(file, maxFileBytes, error))
            sinks.push_back(sink);
        else
            problems.push_back(error + "; the log goes to the terminal only");
    }
    auto logger = std::make_shared<spdlog::logger>("scrapline", sinks.begin(), sinks.end());
    // The file's lines carry their time and level; the terminal's sink writes its own.
    logger->set_formatter(LineFormatter());
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    for (const auto& p : problems)
        TellError(p);
}

void Log::Error(std::string_view text) {
    ++g_errors;
    spdlog::error("{}", text);
}

void Log::Warning(std::string_view text) {
    ++g_warnings;
    spdlog::warn("{}", text);
}

void Log::Info(std::string_view text) {
    spdlog::info("{}", text);
}

void Log::Tell(std::string_view text) {
    ForPlayer forPlayer;
    spdlog::info("{}", text);
}

void Log::TellError(std::string_view text) {
    ++g_errors;
    ForPlayer forPlayer;
    spdlog::error("{}", text);
}

int Log::errorCount() {
    return g_errors;
}
int Log::warningCount() {
    return g_warnings;
}

}  // namespace platform
