#include "screens/RowLabels.h"

#include "data/GameDataUtils.h"
#include "data/MoneyText.h"

std::string VehicleWorthText(const platform::BigInteger& worth) {
    return WithValue(GameDataUtils::GetUnitLanguageStr("RowWorth"), MoneyText(worth));
}

std::string PartLevelText(int level, const std::string& value) {
    return WithValue(GameDataUtils::GetUnitLanguageStr("RowLevel"), std::to_string(level + 1)) +
           " · " + value;
}

std::string PriceText(const platform::BigInteger& price) {
    return MoneyText(price);
}
