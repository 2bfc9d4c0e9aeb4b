/*
 * Keeps the notation in use in the game state and the player's choice, as a name, in the settings
 * store. Use changes the state alone and Choose changes both, while Stored only reads the choice,
 * so its result still has to be given to Use. The stored text relies on FromName undoing Name.
 */
#include "data/NumberNotation.h"

#include "core/Log.h"
#include "data/DamagedSave.h"
#include "data/GameDataUtils.h"
#include "store/Prefs.h"

namespace Notation {

NumberNotation Current() {
    return GameDataUtils::state().numberNotation;
}

void Use(NumberNotation n) {
    GameDataUtils::state().numberNotation = n;
}

void Choose(NumberNotation n) {
    Use(n);
    platform::Prefs::SetString(kStoreKey, Name(n));
}

NumberNotation Stored() {
    if (!platform::Prefs::HasKey(kStoreKey)) return NumberNotation::Letters;
    const std::string text = platform::Prefs::GetString(kStoreKey);
    if (auto n = FromName(text)) return *n;
    const std::string why =
        std::string("the number notation \"") + kStoreKey + "\" holds no notation of the game";
    const std::string aside = DamagedSave::SetAside(kStoreKey, why);
    platform::Log::TellError(why + "; kept as \"" + aside + "\", amounts use the letters");
    return NumberNotation::Letters;
}

bool IsStoredName(std::string_view text) {
    return FromName(text).has_value();
}

// A value outside the three also leads to the letters, so the cycle cannot get stuck.
NumberNotation Next(NumberNotation n) {
    switch (n) {
        case NumberNotation::Letters:
            return NumberNotation::Scientific;
        case NumberNotation::Scientific:
            return NumberNotation::Engineering;
        case NumberNotation::Engineering:
            break;
    }
    return NumberNotation::Letters;
}

const char* Name(NumberNotation n) {
    switch (n) {
        case NumberNotation::Scientific:
            return "Scientific";
        case NumberNotation::Engineering:
            return "Engineering";
        case NumberNotation::Letters:
            break;
    }
    return "Letters";
}

// Compares against Name exactly, so "letters" is no notation. A new notation must join this list
// as well as Name and Next, or its stored name would be taken for damage.
std::optional<NumberNotation> FromName(std::string_view name) {
    for (NumberNotation n :
         {NumberNotation::Letters, NumberNotation::Scientific, NumberNotation::Engineering})
        if (name == Name(n)) return n;
    return std::nullopt;
}

}  // namespace Notation
