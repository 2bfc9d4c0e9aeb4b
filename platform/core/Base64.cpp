/*
 * Turns three bytes into four characters of six bits and back, both through a 24-bit number. The
 * decoding table is computed from the alphabet at compile time, so the two directions cannot drift
 * apart. Decoding gives nothing at the first fault in the text; empty input gives empty output
 * both ways.
 */
#include "core/Base64.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks characters outside the alphabet; "=" is among them, so padding in a wrong place
    // fails the lookup.
    for (auto& v : table)
        v = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = DecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16 |
                                static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left gives two characters and "==", two give three and "=": "M" (0x4D) becomes
        // "TQ==".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last places of the last group; it shifts in six zero bits
            // to keep the other bits in position.
            if (c == '=' && last && k >= 4 - padding) {
                n <<= 6;
                continue;
            }
            const std::int8_t v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0) return std::nullopt;
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        // For "TQ==" n is 0x4D0000 and one byte is kept; "TR==" gives 0x4D1000 and is refused
        // below.
        const std::size_t keep = last ? 3 - padding : 3;
        // The bits under the padding must be zero, so that each text has one meaning.
        if (last && padding == 1 && (n & 0xff) != 0) return std::nullopt;
        if (last && padding == 2 && (n & 0xffff) != 0) return std::nullopt;
        out += static_cast<char>(n >> 16 & 0xff);
        if (keep > 1) out += static_cast<char>(n >> 8 & 0xff);
        if (keep > 2) out += static_cast<char>(n & 0xff);
    }
    return out;
}

}  // namespace platform
