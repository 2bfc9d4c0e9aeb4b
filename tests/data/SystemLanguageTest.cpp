/*
 * Checks how a locale name becomes the name of a system language, which locale variable decides
 * it, and which language codes yield a hint for the renderer. The first test passes names straight
 * to SystemLanguageNameOfLocale. The second sets the variables through LocaleEnvironment and then
 * calls SystemLanguageName, which takes no argument and reads them itself. The last works on the
 * game's own language codes, without a locale.
 */
#include "data/SystemLanguage.h"

#include <gtest/gtest.h>

#include "data/Languages.h"
#include "data/LocaleEnvironment.h"

namespace {

TEST(SystemLanguage, LocaleNamesGiveTheSystemLanguage) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The language part alone decides, in either letter case; territory, encoding and "@euro"
    // change nothing, and "-" separates as well as "_". "C", "POSIX" and an empty name mean
    // English, while a well-formed name with an unlisted language gives "Unknown".
    const Case cases[] = {
        {"de_DE.UTF-8", "German"},
        {"zh_CN", "Chinese"},
        {"zh_TW.UTF-8", "Chinese"},
        {"en_GB.UTF-8", "English"},
        {"nl_BE.UTF-8", "Dutch"},
        {"ar_EG.UTF-8", "Arabic"},
        {"ja_JP.eucJP", "Japanese"},
        {"ko_KR.UTF-8", "Korean"},
        {"ru_RU.KOI8-R", "Russian"},
        {"fr_CA", "French"},
        {"es_ES@euro", "Spanish"},
        {"it_IT", "Italian"},
        {"pt-BR", "Portuguese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"DE_de", "German"},
        {"de", "German"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY.UTF-8", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguageNameOfLocale(c.locale), c.name) << c.locale;
}

TEST(SystemLanguage, TheFirstLocaleVariableSetDecides) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* name;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", "French"},
        {nullptr, "de_DE.UTF-8", "ru_RU.UTF-8", "German"},
        {"", "", "ru_RU.UTF-8", "Russian"},  // set but empty counts as not set
        {nullptr, nullptr, "ko_KR.UTF-8", "Korean"},
        {nullptr, nullptr, "C", "English"},
        {nullptr, nullptr, nullptr, "English"},
    };
    LocaleEnvironment environment;
    for (const Case& c : cases) {
        environment.Set(c.lcAll, c.lcMessages, c.lang);
        // A null variable is printed as "-", since a null char pointer must not be streamed.
        EXPECT_EQ(SystemLanguageName(), c.name)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

TEST(SystemLanguage, OnlyTheThreeCjkLanguagesGiveTheRendererAHint) {
    // The codes are matched with their case: "CN" gives "zh-cn", but "cn" gives an empty hint.
    const std::pair<const char*, const char*> cases[] = {
        {"CN", "zh-cn"}, {"JP", "ja"}, {"KR", "ko"}, {"EN", ""}, {"DE", ""}, {"FR", ""},
        {"RU", ""},      {"AR", ""},   {"NED", ""},  {"cn", ""}, {"", ""},
    };
    for (const auto& [code, hint] : cases)
        EXPECT_EQ(CjkLanguageHint(code), hint) << code;
}

}  // namespace
