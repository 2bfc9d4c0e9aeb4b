#include "core/LogText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

struct Decoded {
    std::size_t length = 0;  // 0: not well-formed UTF-8 here
    char32_t codePoint = 0;
};

// One well-formed UTF-8 sequence at the start of `s` (no overlong forms, no surrogates,
// nothing above U+10FFFF), or length 0.
Decoded DecodeUtf8(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {1, lead};
    // The sequence's length, the lead byte's share of the code point, and the smallest code
    // point that needs that many bytes (anything below is an overlong form).
    struct Form {
        std::size_t length;
        std::uint8_t bits;
        char32_t lowest;
    };
    Form form;
    if (lead >= 0xC2 && lead <= 0xDF)
        form = {2, 0x1F, 0x80};
    else if (lead >= 0xE0 && lead <= 0xEF)
        form = {3, 0x0F, 0x800};
    else if (lead >= 0xF0 && lead <= 0xF4)
        form = {4, 0x07, 0x10000};
    else
        return {};
    const std::size_t length = form.length;
    char32_t cp = lead & form.bits;
    if (s.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < form.lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {length, cp};
}

bool HiddenCodePoint(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

void AppendHex(std::string& out, const char* format, unsigned value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

// Where to cut `text` (longer than `limit`) so that at most `limit` bytes stay and no UTF-8
// sequence is split.
std::size_t CutPoint(std::string_view text, std::size_t limit) {
    std::size_t at = 0;
    while (at < limit) {
        std::size_t step = std::max<std::size_t>(1, DecodeUtf8(text.substr(at)).length);
        if (at + step > limit) break;
        at += step;
    }
    return at;
}

// The escape of a control byte, or nothing for one that is not.
const char* ShortEscape(std::uint8_t c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

void Escape(std::string_view text, bool doubleBackslash, std::string& out) {
    out.reserve(out.size() + text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\' && doubleBackslash) out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x80) {
            if (const char* e = ShortEscape(c))
                out += e;
            else
                AppendHex(out, "\\x%02X", c);
            ++i;
        } else if (Decoded d = DecodeUtf8(text.substr(i)); d.length == 0) {
            AppendHex(out, "\\x%02X", c);
            ++i;
        } else {
            if (HiddenCodePoint(d.codePoint))
                AppendHex(out, "\\u%04X", static_cast<unsigned>(d.codePoint));
            else
                out.append(text.substr(i, d.length));
            i += d.length;
        }
    }
}

void EscapeAndCut(std::string_view text, bool doubleBackslash, std::size_t limit,
                  std::string& out) {
    if (text.size() <= limit) {
        Escape(text, doubleBackslash, out);
        return;
    }
    Escape(text.substr(0, CutPoint(text, limit)), doubleBackslash, out);
    out += "... [cut, " + std::to_string(text.size()) + " bytes in all]";
}

}  // namespace

std::string LogValue(std::string_view value, std::size_t limit) {
    std::string out;
    EscapeAndCut(value, true, limit, out);
    return out;
}

void AppendLogLine(std::string_view line, std::string& out, std::size_t limit) {
    EscapeAndCut(line, false, limit, out);
}

}  // namespace platform
