/*
 * Converts colours to and from hex text, two digits per channel, and checks such text. Decoding is
 * lenient, so callers that must reject bad text ask IsHexColor first.
 */
#include "presentation/HexColor.h"

#include <cmath>
#include <regex>

namespace {
int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
// A missing pair counts as 0, so "FFDD00" decodes with alpha 0.
float Channel(const std::string& hex, std::size_t at) {
    if (hex.size() < at + 2) return 0;
    return static_cast<float>(Nibble(hex[at]) * 16 + Nibble(hex[at + 1])) / 255.0f;
}
}  // namespace

platform::Color HexColor::HexToColor(const std::string& hex) {
    return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), Channel(hex, 6)};
}

std::string HexColor::ColorToHex(const platform::Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (float v : {c.r, c.g, c.b, c.a}) {
        // Rounds to the nearest step before limiting to a byte: 0.5 gives 127.5, then 128, written
        // "80".
        int b = static_cast<int>(std::lround(v * 255.0f));
        b = b < 0 ? 0 : (b > 255 ? 255 : b);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

bool HexColor::IsHexColor(const std::string& s) {
    static const std::regex pattern(regStr);
    return std::regex_match(s, pattern);
}
