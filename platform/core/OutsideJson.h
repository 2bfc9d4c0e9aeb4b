// Parsing JSON that comes from outside the program (a settings file of the data folder, the
// command line, a message from the host), within limits: a text no longer than maxBytes and
// nesting no deeper than maxDepth arrays and objects. Deep nesting is refused while parsing,
// before any value is built, since walking a deeply nested value (printing, copying, comparing
// it) goes one call deeper per level and would run out of stack.
//
// The defaults are far above anything the host and its settings send (flat objects of a few
// hundred bytes) and far below what could hurt.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct JsonLimits {
    std::size_t maxBytes = 64 * 1024;
    int maxDepth = 64;
};

enum class JsonFault { None, TooLong, TooDeep, NotJson };

struct OutsideJson {
    std::optional<nlohmann::json> value;  // nothing when there is a fault
    JsonFault fault = JsonFault::None;
    // What was wrong, ready for the log and naming the limit that was passed: "is 70000 bytes
    // long, more than the 65536 bytes it may have", "nests deeper than 64 levels", "is not
    // JSON: ...".
    std::string problem;
};

OutsideJson ParseOutsideJson(std::string_view text, JsonLimits limits = {});

}  // namespace platform
