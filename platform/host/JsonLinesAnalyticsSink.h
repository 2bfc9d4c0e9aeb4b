// Design events of a desktop run, kept in a file of the data folder with one JSON object a
// line: {"time":"2026-02-03T17:05:09.120Z","id":"Shop:Gem:a:b"} (UTC, from the engine's
// clock). Lines are only ever appended, so a crash loses at most the line being written, and
// a line cut short by one is left alone and closed before the next is added.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/Analytics.h"

namespace platform {

class JsonLinesAnalyticsSink : public AnalyticsSink {
  public:
    explicit JsonLinesAnalyticsSink(std::filesystem::path file);

    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    void DesignEvent(const std::string& id) override;

    const std::filesystem::path& file() const { return file_; }

    struct Event {
        std::string time;
        std::string id;
    };
    // The events of such a file in order; lines that are not an event are skipped, each with
    // a warning naming the file and the line number. An absent file has none.
    static std::vector<Event> ReadAll(const std::filesystem::path& file);

  private:
    bool OpenForAppend();

    std::filesystem::path file_;
    std::ofstream out_;
    bool reportedFailure_ = false;
};

// A moment as "yyyy-mm-ddThh:mm:ss.mmmZ" in UTC.
std::string IsoUtcMilliseconds(std::chrono::system_clock::time_point at);

}  // namespace platform
