// The desktop's system language, named as the language table expects ("English", "German",
// "Chinese", ...; "Unknown" for a language it has no name for).
#pragma once

#include <string>
#include <string_view>

// From the locale of the environment: LC_ALL, then LC_MESSAGES, then LANG, the first one set
// and not empty; English when none is.
std::string SystemLanguageName();

// From one locale name such as "de_DE.UTF-8", "zh_CN" or "pt-BR"; "C", "POSIX" and "" are
// English.
std::string SystemLanguageNameOfLocale(std::string_view locale);
