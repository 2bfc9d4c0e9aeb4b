#include "core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <vector>

namespace platform {

namespace {
std::atomic<int> g_errors{0};
std::atomic<int> g_warnings{0};
}  // namespace

void Log::Init(const std::filesystem::path& file) {
    std::vector<spdlog::sink_ptr> sinks;
    // The terminal gets what went wrong; the file gets the whole story.
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    if (!file.empty()) console->set_level(spdlog::level::warn);
    sinks.push_back(console);
    if (!file.empty()) {
        try {
            std::filesystem::create_directories(file.parent_path());
            sinks.push_back(
                std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true));
        } catch (const std::exception& e) {
            spdlog::error("cannot write the log file {}: {}", file.string(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("scrapline", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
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
