#include "host/HostSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <vector>

namespace platform {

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
    return "?";
}

namespace {

struct Reader {
    const nlohmann::json& j;
    std::vector<std::string>& problems;

    bool Seconds(const char* key, double& out) {
        if (!j.contains(key)) return true;
        const auto& v = j[key];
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
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "host settings " + file.string() + " cannot be read";
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        error = "host settings " + file.string() + " is not JSON: " + e.what();
        return false;
    }
    if (!j.is_object()) {
        error = "host settings " + file.string() + " must hold a JSON object";
        return false;
    }

    std::vector<std::string> problems;
    Reader r{j, problems};
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        if (key == "params") {
            if (v.is_string())
                out.params = v.get<std::string>();
            else if (v.is_object())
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
            problems.push_back("\"" + key + "\" is not a host setting (ignored)");
        }
    }
    if (problems.empty()) return true;
    error = "host settings " + file.string() + ":";
    for (const auto& p : problems)
        error += " " + p + ";";
    error.pop_back();
    return false;
}

}  // namespace platform
