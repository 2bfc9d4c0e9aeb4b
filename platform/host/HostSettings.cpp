/*
 * Turns a JSON settings file into HostSettings fields and gathers whatever is wrong with it into
 * one message. LoadHostSettings works in two stages. A file that cannot be read, parsed or taken
 * as an object ends the load before `out` is touched; after that each key is judged alone, so a
 * bad one adds a problem while the good ones are still assigned. Reader does this for the keys
 * that hold seconds, and HostParamsTextProblem applies the size and depth limits to "params" given
 * as text.
 */
#include "host/HostSettings.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "core/LogText.h"
#include "core/OutsideJson.h"
#include "core/SmallFile.h"

namespace platform {

// The match is exact and case-sensitive: "Always" gives nothing. The words are those
// VideoAvailabilityName returns, so a name reads back as the same value.
std::optional<VideoAvailability> ParseVideoAvailability(std::string_view text) {
    if (text == "always") return VideoAvailability::Always;
    if (text == "never") return VideoAvailability::Never;
    if (text == "delay") return VideoAvailability::AfterDelay;
    return std::nullopt;
}

const char* VideoAvailabilityName(VideoAvailability v) {
    switch (v) {
        case VideoAvailability::Always:
            return "always";
        case VideoAvailability::Never:
            return "never";
        case VideoAvailability::AfterDelay:
            return "delay";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an int.
    return "?";
}

std::string HostParamsTextProblem(std::string_view text) {
    // The whole text is parsed just to learn the fault; the parsed value is dropped. A plain
    // syntax fault gives an empty answer here.
    OutsideJson parsed = ParseOutsideJson(text, kHostSettingsLimits);
    return parsed.fault == JsonFault::TooLong || parsed.fault == JsonFault::TooDeep ? parsed.problem
                                                                                    : std::string();
}

namespace {

// Holds references only, so it must not outlive the parsed document and the problem list.
struct Reader {
    const nlohmann::json& j;
    std::vector<std::string>& problems;

    bool Seconds(const char* key, double& out) {
        if (!j.contains(key)) return true;
        const auto& v = j[key];
        // The type is tested first because get<double>() throws on a value that is not a number.
        // Both ends are allowed: 0 and 3600 pass, 3600.5 does not.
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 3600) {
            problems.push_back(std::string("\"") + key + "\" must be seconds from 0 to 3600");
            return false;
        }
        out = v.get<double>();
        return true;
    }
};

}  // namespace

bool LoadHostSettings(const std::filesystem::path& file, HostSettings& out, std::string& error) {
    error.clear();
    const std::string name = "host settings " + LogValue(file.string());
    SmallFile read = ReadSmallFile(file, kHostSettingsLimits.maxBytes);
    if (read.status == SmallFile::Status::Absent) return true;
    if (read.status == SmallFile::Status::Failed) {
        error = name + " " + read.error + "; none of it is used";
        return false;
    }
    OutsideJson parsed = ParseOutsideJson(read.text, kHostSettingsLimits);
    if (!parsed.value) {
        error = name + " " + parsed.problem + "; none of it is used";
        return false;
    }
    // Refers into `parsed`, which therefore has to live until the loop is done.
    const nlohmann::json& j = *parsed.value;
    if (!j.is_object()) {
        error = name + " must hold a JSON object; none of it is used";
        return false;
    }

    std::vector<std::string> problems;
    Reader r{j, problems};
    // nlohmann::json keeps object keys sorted, so problems come out in key order, not in the order
    // of the file.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        if (key == "params") {
            if (v.is_string()) {
                std::string problem = HostParamsTextProblem(v.get_ref<const std::string&>());
                if (problem.empty())
                    out.params = v.get<std::string>();
                else
                    problems.push_back("the text of \"params\" " + problem + " (not used)");
            } else if (v.is_object())
                out.params = v.dump();
            else if (v.is_null())
                out.params.reset();
            else
                problems.push_back("\"params\" must be an object, its JSON text, or null");
        } else if (key == "video") {
            auto a = v.is_string() ? ParseVideoAvailability(v.get<std::string>()) : std::nullopt;
            if (a)
                out.video = *a;
            else
                problems.push_back("\"video\" must be \"always\", \"never\" or \"delay\"");
        } else if (key == "videoReadyDelay") {
            r.Seconds("videoReadyDelay", out.videoReadyDelay);
        } else if (key == "videoLength") {
            r.Seconds("videoLength", out.videoLength);
        } else if (key == "notchHeight") {
            // 88.0 is refused as well as 2.5, since both are stored as floating point. The upper
            // bound also guarantees that get<int>() fits.
            if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 10000)
                out.notchHeight = v.get<int>();
            else
                problems.push_back("\"notchHeight\" must be a whole number of pixels");
        } else if (key == "networkTimeUrl") {
            if (v.is_string())
                out.networkTimeUrl = v.get<std::string>();
            else
                problems.push_back("\"networkTimeUrl\" must be a text");
        } else {
            problems.push_back("\"" + LogValue(key, 64) + "\" is not a host setting (ignored)");
        }
    }
    if (problems.empty()) return true;
    error = name + ":";
    for (const auto& p : problems)
        error += " " + p + ";";
    // Each problem was added with a ";" after it, so two of them read "name: a; b;" and the last
    // ";" is cut off here.
    error.pop_back();
    return false;
}

}  // namespace platform
