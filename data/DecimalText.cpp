/*
 * Converts between numbers and text independently of the machine's locale, using from_chars and
 * to_chars. Both parsers trim blanks and drop a plus sign first, then accept the text only if all
 * of it was used up.
 */
#include "data/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace DecimalText {

namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// from_chars takes a leading '-' but not '+'.
std::string_view DropPlus(std::string_view text) {
    // "+-5" keeps its plus so that from_chars rejects it; dropping the sign would read it as -5. A
    // lone "+" is left alone and rejected too.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') return text.substr(1);
    return text;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1,15" would give 1 without the
    // end test. It also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsWholeNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

double ShortestDouble(float value) {
    // JSON has no notation for infinity or NaN, so these become 0.
    if (!std::isfinite(value)) return 0;
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // The plain widened value stays as the fallback if the text step fails.
    double result = value;
    if (ec == std::errc()) std::from_chars(buffer.data(), end, result);
    return result;
}

std::string Excerpt(std::string_view text, std::size_t limit) {
    std::string out;
    for (char c : text.substr(0, limit)) {
        auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte == 0x7f) ? '?' : c;  // keep the log line on one line
    }
    if (text.size() > limit) out += "...";
    return out;
}

}  // namespace DecimalText
