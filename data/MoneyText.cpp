/*
 * Puts the sign before the amount text and fits values into language texts.
 */
#include "data/MoneyText.h"

#include "data/GameDataUtils.h"

std::string MoneyText(const BigInteger& amount) {
    return kMoneySign + GameDataUtils::getUnitOnePointString(amount, kMoneyDecimals);
}

std::string WithValue(std::string text, const std::string& value) {
    const std::size_t at = text.find('$');
    if (at == std::string::npos) return text.empty() ? value : text + " " + value;
    // One replacement only, so the "$" of an inserted "$1.2K" stays.
    text.replace(at, 1, value);
    return text;
}
