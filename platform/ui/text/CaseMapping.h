// Upper and lower case of interface text by the rules of its language, from ICU: every script
// that has case (Latin with its accents, Cyrillic, Greek, ...), one character that becomes two
// ("straße" reads "STRASSE"), and what a language does its own way (Turkish dotted i, Greek
// accents dropped in capitals, Dutch "ij"). Scripts without case pass through unchanged.
//
// `language` is a BCP 47 tag ("fr", "ru", "nl", "zh"); empty means the language-neutral rules.
// Ill-formed UTF-8 reads as U+FFFD. Should ICU fail, the text comes back as it was.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::string ToUpper(std::string_view utf8, std::string_view language);
std::string ToLower(std::string_view utf8, std::string_view language);

}  // namespace platform::text
