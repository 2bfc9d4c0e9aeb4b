/*
 * Moves a capped amount from the shared waiting income to the lifetime-cash counter and returns
 * it, leaving _currentMoney untouched.
 */
#include "data/WaitingIncome.h"

#include "data/GameDataUtils.h"

using platform::BigInteger;

namespace WaitingIncome {

BigInteger Take(BigInteger shown) {
    BigInteger& waiting = GameDataUtils::_collectMoney;
    if (shown > waiting) shown = waiting;
    // Without this, a negative amount would raise the waiting income and lower the lifetime cash.
    if (shown <= BigInteger(0)) return BigInteger(0);
    waiting -= shown;
    GameDataUtils::_achievementBuriedPoint._LifeTimeCash += shown;
    return shown;
}

}  // namespace WaitingIncome
