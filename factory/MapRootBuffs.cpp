// The timed buff slots and the fast-cash cool-down.
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"

void MapRoot::ReduceAllBuffTime() {
    std::int64_t d = GameDataUtils::timeD_value;
    if (d <= 0) return;
    GameDataUtils::FastCashCD -= d;
    // Slot 1 holds the permanent boosts, which never run down.
    for (std::size_t i = 0; i < GameDataUtils::_AllBuffsList.size(); ++i)
        if (i != 1) GameDataUtils::_AllBuffsList[i].duration -= d;
}
