/*
 * Converts between UTF-8 and code points without ever failing: input that cannot be converted
 * turns into the replacement character. Decoding looks up each non-ASCII lead byte in InfoOfLead,
 * then takes continuation bytes for as long as they fit. Encoding goes through AppendUtf8 one code
 * point at a time.
 */
#include "ui/text/Utf8.h"

namespace platform::text {

namespace {

struct LeadInfo {
    int length;         // bytes in the whole sequence, 0 when the byte cannot start one
    unsigned char low;  // allowed range of the second byte (excludes overlongs and surrogates)
    unsigned char high;
};

// The narrowed second-byte ranges do the checking that would otherwise need the finished value: E0
// 80 would be overlong, ED A0 a surrogate, and F4 90 above U+10FFFF. C0, C1 and F5 upwards can
// start nothing valid.
LeadInfo InfoOfLead(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        const LeadInfo lead = InfoOfLead(b);
        if (lead.length == 0) {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, leaving 2; the loop
        // then makes 0x82 and finally 0x20AC, the euro sign.
        char32_t cp = b & (0xFF >> (lead.length + 1));
        std::size_t taken = 1;
        bool complete = true;
        for (int k = 1; k < lead.length; ++k) {
            if (i + taken >= bytes.size()) {
                complete = false;
                break;
            }
            const auto c = static_cast<unsigned char>(bytes[i + taken]);
            const unsigned char low = k == 1 ? lead.low : 0x80;
            const unsigned char high = k == 1 ? lead.high : 0xBF;
            // The byte that does not fit is not counted in `taken`, so the outer loop reads it
            // again as a new start: E2 82 41 gives one U+FFFD and then "A".
            if (c < low || c > high) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
            ++taken;
        }
        out.push_back(complete ? cp : kReplacementCharacter);
        i += taken;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 2);
    for (char32_t cp : codePoints)
        AppendUtf8(out, cp);
    return out;
}

}  // namespace platform::text
