// What outside text looks like once it is in the log: one line, nothing hidden, nothing that
// the terminal acts on, long values cut with their length named.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/LogText.h"

using platform::AppendLogLine;
using platform::LogValue;

namespace {

struct EscapeCase {
    const char* what;
    std::string in;
    std::string asValue;
    std::string asLine;
};

class LogEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LogEscapeTest, ShowsEveryHiddenCharacterAsAnEscape) {
    const auto& c = GetParam();
    EXPECT_EQ(LogValue(c.in), c.asValue);
    std::string line;
    AppendLogLine(c.in, line);
    EXPECT_EQ(line, c.asLine);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LogEscapeTest,
    ::testing::Values(
        EscapeCase{"plain text", "adType 2, place 6", "adType 2, place 6", "adType 2, place 6"},
        EscapeCase{"a forged line", "x\n[12:00:00.000] [error] y", "x\\n[12:00:00.000] [error] y",
                   "x\\n[12:00:00.000] [error] y"},
        EscapeCase{"carriage return and tab", "a\rb\tc", "a\\rb\\tc", "a\\rb\\tc"},
        EscapeCase{"terminal colours, NUL, DEL", std::string("\x1b[31mred\0\x7f", 10),
                   "\\x1B[31mred\\x00\\x7F", "\\x1B[31mred\\x00\\x7F"},
        // Doubled in a value, so that an escape in the log cannot be told apart from one
        // the value spelled out itself.
        EscapeCase{"a backslash", "C:\\n", "C:\\\\n", "C:\\n"},
        EscapeCase{"Chinese and Arabic", "接收的信息 مرحبا", "接收的信息 مرحبا",
                   "接收的信息 مرحبا"},
        EscapeCase{"bytes that are not UTF-8", "a\xff\xc0\xaf\xed\xa0\x80\xf5z",
                   "a\\xFF\\xC0\\xAF\\xED\\xA0\\x80\\xF5z",
                   "a\\xFF\\xC0\\xAF\\xED\\xA0\\x80\\xF5z"},
        EscapeCase{"a sequence cut short at the end", "ok\xe4\xb8", "ok\\xE4\\xB8", "ok\\xE4\\xB8"},
        EscapeCase{"next line, separators, reordering marks",
                   "a\xc2\x85"
                   "b\xe2\x80\xa8"
                   "c\xe2\x80\xae"
                   "d\xe2\x81\xa6"
                   "e",
                   "a\\u0085b\\u2028c\\u202Ed\\u2066e", "a\\u0085b\\u2028c\\u202Ed\\u2066e"}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

TEST(LogValueTest, ALongValueIsCutAndItsLengthNamed) {
    const std::string value(70000, 'a');
    const std::string logged = LogValue(value);
    EXPECT_EQ(logged, std::string(platform::kLogValueLimit, 'a') + "... [cut, 70000 bytes in all]");
    EXPECT_EQ(LogValue(value, 3), "aaa... [cut, 70000 bytes in all]");
    // At the limit exactly, nothing is cut.
    EXPECT_EQ(LogValue(std::string(platform::kLogValueLimit, 'b')),
              std::string(platform::kLogValueLimit, 'b'));
}

TEST(LogValueTest, ACutNeverSplitsACharacter) {
    // "信" is three bytes: a limit of 4 keeps one whole character, not one and a third.
    EXPECT_EQ(LogValue("信信信", 4), "信... [cut, 9 bytes in all]");
    EXPECT_EQ(LogValue("信信信", 2), "... [cut, 9 bytes in all]");
}

TEST(LogLineTest, AnOverLongLineIsCutAtTheLineLimit) {
    std::string line;
    AppendLogLine("start " + std::string(100000, 'x'), line);
    EXPECT_LT(line.size(), platform::kLogLineLimit + 64);
    EXPECT_EQ(line.rfind("start ", 0), 0u);
    EXPECT_NE(line.find("[cut, 100006 bytes in all]"), std::string::npos);
}

}  // namespace
