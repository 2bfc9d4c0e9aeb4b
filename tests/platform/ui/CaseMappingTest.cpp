#include "ui/text/CaseMapping.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

struct CaseMap {
    const char* text;
    const char* language;
    const char* upper;
};

TEST(CaseMapping, UpperCaseFollowsEachLanguagesRules) {
    const CaseMap cases[] = {
        {"Véhicules", "fr", "VÉHICULES"},
        {"Améliorations", "fr", "AMÉLIORATIONS"},
        {"Транспорт", "ru", "ТРАНСПОРТ"},
        {"Straße", "de", "STRASSE"},
        {"ijsje", "nl", "IJSJE"},
        {"istanbul", "tr", "İSTANBUL"},
        {"istanbul", "en", "ISTANBUL"},
        // Greek capitals drop their accents.
        {"Οχήματα", "el", "ΟΧΗΜΑΤΑ"},
        // No case: unchanged.
        {"المركبات", "ar", "المركبات"},
        {"车辆 x2", "zh", "车辆 X2"},
        {"", "en", ""},
        // An unknown tag takes the neutral rules.
        {"école", "not a tag!", "ÉCOLE"},
        {"école", "", "ÉCOLE"},
    };
    for (const CaseMap& c : cases)
        EXPECT_EQ(ToUpper(c.text, c.language), c.upper) << c.text << " in " << c.language;
}

TEST(CaseMapping, LowerCaseAndIllFormedText) {
    EXPECT_EQ(ToLower("VÉHICULES", "fr"), "véhicules");
    EXPECT_EQ(ToLower("İ", "tr"), "i");
    EXPECT_EQ(ToLower("ТРАНСПОРТ", "ru"), "транспорт");
    // A broken byte reads as the replacement character, the rest is still mapped.
    EXPECT_EQ(ToUpper("a\xFF"
                      "b",
                      "en"),
              "A\xEF\xBF\xBD"
              "B");
}

}  // namespace
}  // namespace platform::text
