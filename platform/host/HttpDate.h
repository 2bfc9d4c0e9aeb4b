// The moment a web server's "date" header names, in UTC. Servers send the RFC 1123 form
// ("Tue, 03 Feb 2026 17:05:09 GMT"); the older forms HTTP allows are read too.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace platform {

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

}  // namespace platform
