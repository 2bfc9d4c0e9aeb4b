/*
 * Appends analytics events to a file, one JSON object a line, and reads such a file back. The file
 * is opened by the first DesignEvent, not by the constructor or Initialize, and stays open between
 * events. A failed write closes it, so the next event goes through OpenForAppend again. ReadAll is
 * independent of any sink and opens the file on its own.
 */
#include "host/JsonLinesAnalyticsSink.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>

#include "core/Clock.h"
#include "core/Log.h"
#include "core/OutsideJson.h"

namespace platform {

std::string IsoUtcMilliseconds(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(at.time_since_epoch()).count();
    // Rounds down for moments before 1970 too, so the milliseconds stay within 0 to 999. For ms =
    // -1, (-1 - 999) / 1000 gives second -1 and milli 999; plain division would give second 0 and
    // milli -1.
    auto secs = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    int milli = static_cast<int>(ms - static_cast<long long>(secs) * 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    // Wide enough for seven ints of up to 11 characters, seven separators and the terminator: 85
    // bytes.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milli);
    return buf;
}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : file_(std::move(file)) {}

void JsonLinesAnalyticsSink::Initialize(const std::string& /*gameKey*/,
                                        const std::string& /*secretKey*/) {
    Log::Info("analytics: design events are written to " + LogValue(file_.string()));
}

bool JsonLinesAnalyticsSink::OpenForAppend() {
    if (out_.is_open()) return true;
    // A directory that could not be made is not reported here; opening the file then fails below.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // A line left unfinished by an earlier run is closed first, so it stays one bad line
    // instead of swallowing the next event.
    bool needsNewline = false;
    if (std::ifstream in(file_, std::ios::binary); in) {
        in.seekg(0, std::ios::end);
        // An empty file has no last byte to step back to.
        if (in.tellg() > 0) {
            in.seekg(-1, std::ios::end);
            needsNewline = in.get() != '\n';
        }
    }
    out_.open(file_, std::ios::binary | std::ios::app);
    if (!out_) {
        // One error per run of failures: ten events on an unwritable file log once, and a
        // successful open arms the report again.
        if (!reportedFailure_)
            Log::Error("analytics: cannot write " + LogValue(file_.string()) +
                       "; design events are not recorded");
        reportedFailure_ = true;
        return false;
    }
    reportedFailure_ = false;
    if (needsNewline) out_ << '\n';
    return true;
}

void JsonLinesAnalyticsSink::DesignEvent(const std::string& id) {
    if (!OpenForAppend()) return;
    nlohmann::json line = {{"time", IsoUtcMilliseconds(Clock::Now())}, {"id", id}};
    // An id that is not valid UTF-8 is kept readable rather than dropped.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Pushes the line out of the stream's buffer, so that a full disk shows in the check below and
    // not at some later event.
    out_.flush();
    if (!out_) {
        Log::Error("analytics: writing " + LogValue(file_.string()) + " failed; the event " +
                   LogValue(id) + " is lost");
        out_.close();
    }
}

std::vector<JsonLinesAnalyticsSink::Event> JsonLinesAnalyticsSink::ReadAll(
    const std::filesystem::path& file) {
    std::vector<Event> events;
    std::ifstream in(file, std::ios::binary);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Empty lines are counted too, so the number in a warning matches what an editor shows.
        ++number;
        if (text.empty()) continue;
        // Text that does not parse becomes a JSON null, which fails is_object() and ends in the
        // warning.
        const nlohmann::json j = ParseOutsideJson(text).value.value_or(nullptr);
        if (j.is_object() && j.contains("time") && j["time"].is_string() && j.contains("id") &&
            j["id"].is_string()) {
            events.push_back({j["time"].get<std::string>(), j["id"].get<std::string>()});
        } else {
            Log::Warning("analytics: " + LogValue(file.string()) + " line " +
                         std::to_string(number) + " is not an event and is skipped");
        }
    }
    return events;
}

}  // namespace platform
