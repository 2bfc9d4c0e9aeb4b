#include <gtest/gtest.h>

#include "ui/text/CharacterProperties.h"

namespace platform::text {
namespace {

struct BreakCase {
    char32_t before;
    char32_t after;
    bool canBreak;
};

TEST(CanBreakBetween, FollowsCjkRulesAndKeepsOtherWordsWhole) {
    const BreakCase cases[] = {
        {U'收', U'集', true},                            // Chinese characters
        {U'る', U'集', true},                            // kana then kanji
        {U'수', U'집', true},                            // Hangul syllables
        {U'a', U'收', true},                             // Latin next to CJK
        {U'收', U'a', true},       {U'a', U'b', false},  // inside a Latin word
        {U'ж', U'и', false},                             // inside a Cyrillic word
        {U'集', U'。', false},                           // never before a closing full stop
        {U'集', U'」', false},                           // ...or a closing bracket
        {U'プ', U'ー', false},                           // ...or the long-vowel mark
        {U'ご', U'っ', false},                           // ...or a small kana
        {U'「', U'集', false},                           // never after an opening bracket
        {U'集', U'\u3099', false},                       // never before a combining mark
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(CanBreakBetween(c.before, c.after), c.canBreak)
            << "U+" << std::hex << static_cast<unsigned>(c.before) << " / U+"
            << static_cast<unsigned>(c.after);
    }
}

TEST(CharacterProperties, ClassifiesTheScriptsTheInterfaceShows) {
    EXPECT_STREQ(ScriptTagOf(U'R'), "Latn");
    EXPECT_STREQ(ScriptTagOf(U'é'), "Latn");
    EXPECT_STREQ(ScriptTagOf(U'Б'), "Cyrl");
    EXPECT_STREQ(ScriptTagOf(U'ج'), "Arab");
    EXPECT_STREQ(ScriptTagOf(U'ש'), "Hebr");
    EXPECT_STREQ(ScriptTagOf(U'集'), "Hani");
    EXPECT_STREQ(ScriptTagOf(U'め'), "Hira");
    EXPECT_STREQ(ScriptTagOf(U'수'), "Hang");
    EXPECT_EQ(ScriptTagOf(U'1'), nullptr);
    EXPECT_EQ(ScriptTagOf(U' '), nullptr);
    EXPECT_TRUE(IsDefaultIgnorable(U'\u200D'));
    EXPECT_FALSE(IsDefaultIgnorable(U' '));
}

}  // namespace
}  // namespace platform::text
