// How the desktop stand-in for the phone's native layer behaves, read from a JSON file of the
// data folder ("host.json"); the command line may override any of it. Every key is optional:
//
//   {
//     "params": {"isCommonLog": 0, "bannerHeight": 0},  // or the text itself: "{...}"
//     "video": "delay",            // "always", "never" or "delay": when a video is ready
//     "videoReadyDelay": 2,        // seconds until ready, at start and after each video
//     "videoLength": 5,            // seconds the stand-in video counts down
//     "notchHeight": 0,            // what the host's "nh" answers
//     "networkTimeUrl": ""         // a web address whose response carries a "date" header
//   }
//
// The file is read only when it is a regular file (a link to one included) and within limits:
// at most 64 KiB, nesting at most 64 arrays and objects deep. The same limits hold for the
// remote parameters given as text, here or on the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/OutsideJson.h"

namespace platform {

inline constexpr JsonLimits kHostSettingsLimits{};

enum class VideoAvailability { Always, Never, AfterDelay };

struct HostSettings {
    // The remote parameters the host hands over as its "params" field (JSON text); nothing
    // when it has none.
    std::optional<std::string> params;
    VideoAvailability video = VideoAvailability::AfterDelay;
    double videoReadyDelay = 2;
    double videoLength = 5;
    // How long the "reward earned" card stays before the overlay closes by itself.
    double rewardCardSeconds = 1.5;
    int notchHeight = 0;
    // The object and method that receive the host's messages (the game's bridge).
    std::string receiverObject = "SDK";
    std::string receiverMethod = "ReceiveMessage";
    // The overlay is drawn above every canvas of the game.
    int overlaySortingOrder = 32000;
    std::string networkTimeUrl;
};

// "always", "never" or "delay".
std::optional<VideoAvailability> ParseVideoAvailability(std::string_view text);
const char* VideoAvailabilityName(VideoAvailability v);

// Reads `file` into `out`. An absent file leaves the defaults and is no error. A file that
// cannot be read or parsed (something other than a regular file, one past the limits, one
// that is not JSON), or a key of the wrong kind, is reported in `error` (naming the file and
// the key); the keys that were good are still taken. Returns whether all was good.
bool LoadHostSettings(const std::filesystem::path& file, HostSettings& out, std::string& error);

// Why a text cannot be handed over as the remote parameters: longer or deeper than the limits
// allow. Any other text is handed over as it is, even one that is not JSON, as a phone host
// might; the services report that when they read it. Empty when it can be.
std::string HostParamsTextProblem(std::string_view text);

}  // namespace platform
