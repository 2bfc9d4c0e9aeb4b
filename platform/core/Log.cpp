#include "core/Log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/LogFiles.h"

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

std::unique_ptr<spdlog::formatter> LineFormatter() {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<SafeText>('*').set_pattern("[%H:%M:%S.%e] [%l] %*");
    return formatter;
}

}  // namespace

void Log::Init(const std::filesystem::path& file, std::size_t maxFileBytes) {
    std::vector<spdlog::sink_ptr> sinks;
    std::vector<std::string> problems;
    // The terminal gets what went wrong; the file gets the whole story.
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    if (!file.empty()) console->set_level(spdlog::level::warn);
    sinks.push_back(console);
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
    logger->set_formatter(LineFormatter());
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    for (const auto& p : problems)
        Error(p);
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

int Log::errorCount() {
    return g_errors;
}
int Log::warningCount() {
    return g_warnings;
}

}  // namespace platform
