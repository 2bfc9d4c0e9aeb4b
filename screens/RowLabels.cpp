/*
 * Builds the texts of list rows by putting a number or an amount into a phrase looked up in the
 * player's language.
 */
#include "screens/RowLabels.h"

#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "factory/BatchBuy.h"

std::string VehicleWorthText(const platform::BigInteger& worth) {
    return WithValue(GameDataUtils::GetUnitLanguageStr("RowWorth"), MoneyText(worth));
}

std::string PartLevelText(int level, const std::string& value) {
    // The stored level starts at 0 and is shown one higher: level 2 with value "100%" reads as
    // level 3, then " · 100%".
    return WithValue(GameDataUtils::GetUnitLanguageStr("RowLevel"), std::to_string(level + 1)) +
           " · " + value;
}

std::string PriceText(const platform::BigInteger& price) {
    return MoneyText(price);
}

std::string BatchLevelText(const BatchBuy::Quote& quote) {
    if (quote.levels <= 0) return "";
    // A negative toLevel means the target is unknown. A known one is written as it is, without the
    // one that PartLevelText adds.
    if (quote.toLevel < 0) return "+" + std::to_string(quote.levels);
    return WithValue(GameDataUtils::GetUnitLanguageStr("BatchToLevel"),
                     std::to_string(quote.toLevel));
}
