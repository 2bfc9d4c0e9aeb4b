#include "host/HttpDate.h"

#include <curl/curl.h>

#include <string>

namespace platform {

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // libcurl's date reader knows every form HTTP servers have used.
    std::string s(text);
    time_t t = curl_getdate(s.c_str(), nullptr);
    if (t == static_cast<time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace platform
