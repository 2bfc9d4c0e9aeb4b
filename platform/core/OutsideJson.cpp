/*
 * Checks the length before any parsing, then lets the parser's callback watch the depth, and
 * returns either the value or one fault with its text.
 */
#include "core/OutsideJson.h"

#include "core/LogText.h"

namespace platform {

OutsideJson ParseOutsideJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.maxBytes)
        return {std::nullopt, JsonFault::TooLong,
                "is " + std::to_string(text.size()) + " bytes long, more than the " +
                    std::to_string(limits.maxBytes) + " bytes it may have"};
    // The parser keeps its own place on the heap; what it is told to skip is never built.
    bool tooDeep = false;
    // The outermost array or object arrives with depth 0, so with maxDepth 64 the 65th level is
    // the first refused. From then on every event is answered with false, which discards the rest.
    auto belowLimit = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= limits.maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        nlohmann::json value = nlohmann::json::parse(text, belowLimit);
        if (!tooDeep) return {std::move(value), JsonFault::None, {}};
    } catch (const nlohmann::json::exception& e) {
        // Excess depth outranks a syntax error found later in the same text.
        if (!tooDeep)
            return {std::nullopt, JsonFault::NotJson, "is not JSON: " + LogValue(e.what(), 200)};
    }
    return {std::nullopt, JsonFault::TooDeep,
            "nests deeper than " + std::to_string(limits.maxDepth) + " levels"};
}

}  // namespace platform
