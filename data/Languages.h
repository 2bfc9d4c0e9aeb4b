// The game's nine languages: their codes, which system language picks which code, which glyph
// forms the text renderer should use for Chinese characters in each, which way each reads, and
// their case rules.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The language codes, one text column each in "Configs/Language".
inline constexpr std::array<std::string_view, 9> kLanguageCodes = {"EN", "CN", "JP", "KR", "DE",
                                                                   "FR", "RU", "AR", "NED"};

bool IsLanguageCode(std::string_view code);

// The language code stored in "mLanguage", or "" when none is. A stored value that is no
// code of the game (a number, an unknown text) is damage: it is set aside and "" returned.
std::string StoredLanguage();
// Stores a chosen code in "mLanguage", setting a damaged value there aside first.
void StoreLanguage(std::string_view code);

// The code for a system-language name ("German" gives "DE"). The game has no column for most
// languages; those players get Chinese ("CN"), as do Chinese ones.
std::string LanguageCodeOf(std::string_view systemLanguage);

// The text renderer's language hint for a code: "zh-cn", "ja" or "ko" for the three CJK
// languages, "" (let the renderer guess per text) for the others.
std::string CjkLanguageHint(std::string_view code);

// The BCP 47 tag of a code ("fr", "nl", "zh"): the rules of case and of numbers it follows.
std::string LanguageTag(std::string_view code);

// Whether the language reads right to left (Arabic): the whole interface mirrors for it.
bool ReadsRightToLeft(std::string_view code);

// The text in capitals by the current language's rules ("VÉHICULES", "ТРАНСПОРТ"); scripts
// without case come back as they are. For headings and titles.
std::string UpperInLanguage(std::string_view text);
