// How amounts are written: the letter units the game has always used ("1.2K", "3.4ab", the
// default), scientific ("1.23e45") or engineering ("123.4e42", the exponent a multiple of
// three, so the figures before the point are those the letters show). The choice is the
// player's, kept in the settings store under "NumberNotation"; the amount texts of
// GameDataUtils follow it, so every screen does.
//
// All three cut digits, never round. Below 1000 cash units every notation writes the amount
// as the letters do ("200.0"); from there on the letters keep their own rules exactly,
// engineering shows the letters' figures with "e" and the exponent in place of the unit, and
// scientific one figure before the point and one decimal more than the letters would, so it
// never shows fewer figures. Scientific and engineering leave out trailing zero decimals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class NumberNotation { Letters = 0, Scientific = 1, Engineering = 2 };

namespace Notation {

inline constexpr const char* kStoreKey = "NumberNotation";

NumberNotation Current();
// Takes `n` for every amount text from now on (not stored).
void Use(NumberNotation n);
// Takes and stores `n`.
void Choose(NumberNotation n);
// The stored choice, or the letters when none is; a stored value that is no notation of the
// game is set aside as damage.
NumberNotation Stored();
// Whether `text` is a value the store may hold under kStoreKey.
bool IsStoredName(std::string_view text);

// The next choice of the settings row: letters, scientific, engineering, letters...
NumberNotation Next(NumberNotation n);
// The store's name ("Letters", "Scientific", "Engineering"), also the language key of its
// caption.
const char* Name(NumberNotation n);
std::optional<NumberNotation> FromName(std::string_view name);

}  // namespace Notation
