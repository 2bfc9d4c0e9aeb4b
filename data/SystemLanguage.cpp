/*
 * Turns a locale name into the English name of its language. SystemLanguageName picks the first
 * environment variable with a value and passes it to SystemLanguageNameOfLocale, which cuts it
 * down to the language code, lower-cases that and looks it up in a fixed table. The two fallbacks
 * differ: no locale at all gives English, while a code that the table lacks gives Unknown.
 */
#include "data/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Both views refer to string literals, so they stay valid for the whole run.
struct LocaleLanguage {
    std::string_view iso;   // ISO 639 language code, as it starts a locale name
    std::string_view name;  // the system-language name
};

// The languages a desktop locale may name, by their ISO 639 codes.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

std::string Lowercase(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string SystemLanguageNameOfLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"; some systems write "language-territory".
    std::string_view language = locale.substr(0, locale.find_first_of(".@"));
    // Without a separator the search gives npos and substr keeps everything. "de_DE.UTF-8" is
    // "de_DE" after the first cut and "de" after this one.
    language = language.substr(0, language.find_first_of("_-"));
    // Compared before lower-casing, so only these upper-case spellings match. "C.UTF-8" also
    // arrives here as "C", its codeset already removed.
    if (language.empty() || language == "C" || language == "POSIX") return "English";
    const std::string iso = Lowercase(language);
    for (const LocaleLanguage& l : kLocaleLanguages)
        if (l.iso == iso) return std::string(l.name);
    return "Unknown";
}

std::string SystemLanguageName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even if its language turns out Unknown; later
        // ones are then not tried.
        if (value != nullptr && *value != '\0') return SystemLanguageNameOfLocale(value);
    }
    return "English";
}
