#include "ui/text/Bidi.h"

#include <gtest/gtest.h>

#include "ui/text/Utf8.h"

namespace platform::text {
namespace {

struct LevelCase {
    const char* name;
    const char* text;  // UTF-8
    bool rtl;
    std::vector<std::uint8_t> levels;
};

class BidiLevelsTest : public testing::TestWithParam<LevelCase> {};

TEST_P(BidiLevelsTest, ResolvesParagraphDirectionAndLevels) {
    const BidiParagraph p = ResolveBidiLevels(DecodeUtf8(GetParam().text));
    EXPECT_EQ(p.rtl, GetParam().rtl);
    EXPECT_EQ(p.levels, GetParam().levels);
}

// Arabic letters: ل د ي ك = "لديك", ن ق ط ة = "نقطة".
INSTANTIATE_TEST_SUITE_P(
    Cases, BidiLevelsTest,
    testing::Values(
        LevelCase{"Latin", "ab 1", false, {0, 0, 0, 0}},
        LevelCase{"EmptyIsLeftToRight", "", false, {}},
        LevelCase{"NeutralsOnlyAreLeftToRight", "1 !", false, {0, 0, 0}},
        LevelCase{"ArabicWithNumber",
                  "لديك 1,250 نقطة",
                  true,
                  {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1}},
        LevelCase{"LatinWordInArabic", "جمع OK", true, {1, 1, 1, 1, 2, 2}},
        LevelCase{"FirstStrongDecidesNotFirstCharacter", "12 جمع", true, {2, 2, 1, 1, 1, 1}},
        LevelCase{"ArabicInsideLatin", "ab جم 12", false, {0, 0, 0, 1, 1, 1, 2, 2}},
        LevelCase{"HebrewWithNumber", "שלום 5", true, {1, 1, 1, 1, 1, 2}},
        LevelCase{"PercentJoinsLatinNumber", "ab 50%", false, {0, 0, 0, 0, 0, 0}},
        LevelCase{"PercentJoinsNumberInHebrew", "שלום 50%", true, {1, 1, 1, 1, 1, 2, 2, 2}},
        LevelCase{"TrailingPunctuationFollowsParagraph", "جمع!", true, {1, 1, 1, 1}},
        LevelCase{"MarkFollowsItsLetter", "جَمع", true, {1, 1, 1, 1}}),
    [](const testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST(VisualOrder, ReversesRightToLeftStretchesAndKeepsEmbeddedNumbersInOrder) {
    // Arabic, number, Arabic in a right-to-left paragraph: placed right to left.
    EXPECT_EQ(VisualOrder({1, 2, 1}), (std::vector<std::size_t>{2, 1, 0}));
    // Two left-to-right runs inside a right-to-left paragraph keep their own order.
    EXPECT_EQ(VisualOrder({1, 2, 2, 1}), (std::vector<std::size_t>{3, 1, 2, 0}));
    // Left-to-right paragraph with an Arabic word followed by a number.
    EXPECT_EQ(VisualOrder({0, 1, 2}), (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_EQ(VisualOrder({0, 0}), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(VisualOrder({}).empty());
}

}  // namespace
}  // namespace platform::text
