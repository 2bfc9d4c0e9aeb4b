// Numbers written as text in the game's tables and saves. The tables are edited in a
// spreadsheet and exported, so a value may come as a JSON number or as numeric text; either
// is read with "." as the decimal point, whatever the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DecimalText {

// "1.15", "-2", "+3.5e2" (surrounding blanks allowed); nothing for "1,15", "inf" or "".
std::optional<float> ParseFloat(std::string_view text);
// "12", "-3", "+7" (surrounding blanks allowed); nothing for "1.0" or a value beyond int.
std::optional<int> ParseInt(std::string_view text);
// True for text made only of decimal digits (a non-negative whole number, any length).
bool IsWholeNumber(std::string_view text);

// The float as the double with the shortest decimal text that reads back as the same float,
// so that 0.1f is saved as 0.1 and not as 0.10000000149011612.
double ShortestDouble(float value);

// At most `limit` characters of `text`, marked as cut when longer (for error messages).
std::string Excerpt(std::string_view text, std::size_t limit = 40);

}  // namespace DecimalText
