/*
 * Both directions share one path: the tag becomes an ICU locale, the UTF-8 text becomes a UTF-16
 * UnicodeString, the mapping changes that in place, and the result goes back to UTF-8.
 */
#include "ui/text/CaseMapping.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform::text {

namespace {

// An unknown or malformed tag falls back to the language-neutral rules.
icu::Locale LocaleOf(std::string_view language) {
    // The root locale, not ICU's default one, so the result does not depend on the machine's
    // settings.
    if (language.empty()) return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(language.data(), static_cast<std::int32_t>(language.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
    return locale;
}

template <class Map>
std::string Mapped(std::string_view utf8, Map map) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    if (text.isBogus()) return std::string(utf8);
    map(text);
    // The mapping may need more room than the text had; if ICU could not get it, the string is
    // bogus and the input is returned.
    if (text.isBogus()) return std::string(utf8);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string ToUpper(std::string_view utf8, std::string_view language) {
    const icu::Locale locale = LocaleOf(language);
    return Mapped(utf8, [&](icu::UnicodeString& s) { s.toUpper(locale); });
}

std::string ToLower(std::string_view utf8, std::string_view language) {
    const icu::Locale locale = LocaleOf(language);
    return Mapped(utf8, [&](icu::UnicodeString& s) { s.toLower(locale); });
}

}  // namespace platform::text
