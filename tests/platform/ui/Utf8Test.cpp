/*
 * Checks UTF-8 conversion in both directions. Decoding runs from a table in which broken input
 * must come out as U+FFFD, with a count that depends on how the bytes are broken. Encoding is
 * checked by a round trip and by two values that have no UTF-8 form.
 */
#include "ui/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

// `name` becomes the test's suffix, so it must be unique and made of letters and digits.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, DecodesOrReplacesEachIllFormedStretchOnce) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// E6 94 is a valid start cut short and gives one U+FFFD. In E0 80 AF the second byte cannot follow
// E0, so the three bytes count singly; with C0 AF before them that makes five. Literals such as
// "a\x80" "b" are split because a hex escape would swallow the b. The embedded zero needs an
// explicit length of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Test,
    testing::Values(DecodeCase{"Ascii", "Collect", U"Collect"},
                    DecodeCase{"EveryLength", "\xC3\xA9\xE6\x94\xB6\xF0\x9F\x98\x80",
                               U"\u00E9\u6536\U0001F600"},
                    DecodeCase{"Arabic", "\xD8\xAC\xD9\x85\xD8\xB9", U"\u062C\u0645\u0639"},
                    DecodeCase{"StrayContinuation",
                               "a\x80"
                               "b",
                               U"a\uFFFDb"},
                    DecodeCase{"InvalidLead", "\xFF\xFE", U"\uFFFD\uFFFD"},
                    DecodeCase{"TruncatedAtEnd", "ok\xE6\x94", U"ok\uFFFD"},
                    DecodeCase{"TruncatedBeforeAscii",
                               "\xE6\x94"
                               "x",
                               U"\uFFFDx"},
                    DecodeCase{"Overlong", "\xC0\xAF\xE0\x80\xAF",
                               U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(EncodeUtf8, RoundTripsEveryLengthAndReplacesWhatCannotBeEncoded) {
    const std::u32string text = U"A\u00E9\u6536\U0001F600";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    // D800 is a surrogate and 110000 lies one past the last code point; EF BF BD is U+FFFD in
    // UTF-8.
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform::text
