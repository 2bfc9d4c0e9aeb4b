// Fuzzes what the log makes of outside text: whatever the bytes, a value or a line comes out
// as one line of well-formed UTF-8 with no control character, no line or paragraph separator
// and no reordering mark in it, no longer than its limit allows, and cut, with its length
// named, exactly when it was longer than the limit. Input: one byte for the limit, then the text.
//
//   ./log_text_fuzz -max_total_time=300 fuzz/corpus/log-text
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/LogText.h"

namespace {

// Stops the run when the text holds anything a log line must not.
void CheckOneSafeLine(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<std::uint8_t>(s[i]);
        if (c < 0x20 || c == 0x7F) std::abort();
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (c < 0xC2 || c > 0xF4 || i + length > s.size()) std::abort();
        char32_t cp = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(s[i + k]);
            if ((next & 0xC0) != 0x80) std::abort();
            cp = (cp << 6) | (next & 0x3F);
        }
        const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) std::abort();
        if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
            (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069))
            std::abort();
        i += length;
    }
}

void CheckCut(std::string_view in, std::size_t limit, const std::string& out) {
    const std::string mark = "... [cut, " + std::to_string(in.size()) + " bytes in all]";
    const bool cut = in.size() > limit;
    if (cut && !out.ends_with(mark)) std::abort();
    // Every byte kept becomes at most four ("\xFF" from one; "\u2028" is six from three).
    if (out.size() > 4 * std::min(in.size(), limit) + (cut ? mark.size() : 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t limit = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string value = platform::LogValue(text, limit);
    CheckOneSafeLine(value);
    CheckCut(text, limit, value);

    std::string line;
    platform::AppendLogLine(text, line, limit);
    CheckOneSafeLine(line);
    CheckCut(text, limit, line);
    return 0;
}
