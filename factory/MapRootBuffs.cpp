// The six buff slots, their countdowns and the fast-cash cool-down.
#include <cstdint>
#include <string>

#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"

namespace {
constexpr std::int64_t kTruckMultiSeconds = 7200;

// The cast drops the fraction, so a configured 90.9 seconds counts as 90.
std::int64_t Whole(float seconds) {
    return static_cast<std::int64_t>(seconds);
}
}  // namespace

// The parts are not padded with zeros: 3725 gives "1:2:5". Without keepDays the hours wrap at a
// day, so 90000 seconds (25 hours) read "1:0:0", while with keepDays they read "25:0:0". A
// negative time shows as "0:0:0".
std::string MapRoot::CountdownText(std::int64_t s, bool keepDays) {
    if (s < 0) s = 0;
    std::int64_t hours = s / 3600;
    if (!keepDays) hours %= 24;
    return std::to_string(hours) + ":" + std::to_string((s / 60) % 60) + ":" +
           std::to_string(s % 60);
}

// The multiplier already in the slot is added to the new one before the slot is overwritten, so
// boosts stack by sum: a held 2 and a new 4 give 6. The name and the other fields come from the
// newest boost. The index must be a valid slot, since it is used unchecked.
void MapRoot::DpachBuffState(int i, const BaseBuff& b) {
    BaseBuff next = b;
    BaseBuff& slot = GameDataUtils::_AllBuffsList[static_cast<std::size_t>(i)];
    if (slot.Multi != 0) next.Multi += slot.Multi;
    slot = next;
}

// Type picks both the slot and the way a new buff meets an old one: slots 0, 3 and 5 are
// overwritten, slot 2 is extended and slot 1 adds up. An unknown Type changes no slot here but
// still restarts the countdowns below.
void MapRoot::AddDefineBuff(const std::string& Type) {
    auto& slots = GameDataUtils::_AllBuffsList;
    const auto& rc = GameDataUtils::_randomContent;
    const auto& sp = GameDataUtils::_randomContentSP;
    if (Type == "4Multi") {
        // The two timed multipliers share slot 0, so the later one replaces the earlier in time
        // and strength alike.
        slots[0] = BaseBuff{Whole(rc.MultiTime_4), Type, 4, false, 0};
    } else if (Type == "8Multi") {
        slots[0] = BaseBuff{Whole(rc.MultiTime_8), Type, 8, false, 0};
    } else if (Type == "Truck4Multi") {
        slots[5] = BaseBuff{kTruckMultiSeconds, Type, 4, false, 0};
    } else if (Type == "CashX2") {
        BaseBuff& s = slots[2];
        const auto& dash = GameDataUtils::_dashboardData;
        int n = s.mlevel;
        if (!dash.empty()) {
            // The row follows the level held before this purchase, capped at 4 and at the last
            // row: with three rows, level 4 still reads row 2. Duration is added to the time left,
            // while Multi is replaced. With an empty table the level rises but time and multiplier
            // stay as they are.
            const DashboardData& row = dash[static_cast<std::size_t>(
                std::min<int>(std::min(n, 4), static_cast<int>(dash.size()) - 1))];
            s.duration += row.Duration;
            s.Multi = static_cast<int>(row.Multiple);
        }
        s.StrID = Type;
        s.isPermanent = false;
        s.mlevel = std::min(n + 1, 4);
    } else if (Type == "BoostX2" || Type == "BoostX3" || Type == "BoostX4" || Type == "CashX4" ||
               Type == "CashX8" || Type == "CashX16" || Type == "CashX32") {
        int multi = Type == "BoostX2"   ? 2
                    : Type == "BoostX3" ? 3
                    : Type == "BoostX4" ? 4
                    : Type == "CashX4"  ? 4
                    : Type == "CashX8"  ? 8
                    : Type == "CashX16" ? 16
                                        : 32;
        // A zero duration is fine here: these boosts are marked permanent, and no countdown below
        // looks at slot 1.
        DpachBuffState(1, BaseBuff{0, Type, multi, true, 0});
    } else if (Type == "SpOutPut" || Type == "Lubricant" || Type == "Firepower" ||
               Type == "RareMetals" || Type == "Bomb") {
        float d = Type == "SpOutPut"     ? sp.SpOutPutTime
                  : Type == "Lubricant"  ? sp.LubricantTime
                  : Type == "Firepower"  ? sp.FirepowerTime
                  : Type == "RareMetals" ? sp.RareMetalsTime
                                         : sp.BombTime;
        // The special buffs exclude each other by sharing slot 3. Multi stays 0 because their
        // effect is chosen by StrID in ActualizeRandomSPBuff and RecoverRandomSPBuff.
        slots[3] = BaseBuff{Whole(d), Type, 0, false, 0};
    }
    // Each countdown restarts from here. Its pending unit is taken out first: re-timed in
    // place it would stay in the scheduler twice for good, one more copy for every buff of a
    // long session.
    for (const char* key : {"LoopCheckBuffState", "LoopCheckBuffState2", "LoopCheckBuffState3",
                            "LoopCheckTruckBuffState"})
        UnSchedule(key);
    // Calling the loops directly takes the first second off at once, so a fresh truck buff of 7200
    // seconds first shows "1:59:59". A slot with no time left is simply cleared and its loop is
    // not scheduled again.
    LoopCheckBuffState();
    LoopCheckBuffState2();
    LoopCheckBuffState3();
    LoopCheckTruckBuffState();
}

// Takes a span of timeD_value seconds off in one go; zero or a negative span is ignored, so it
// cannot lengthen a buff. Durations may drop below zero (100 less 600 is -500), which the loops
// treat as run out at their next tick.
void MapRoot::ReduceAllBuffTime() {
    std::int64_t d = GameDataUtils::timeD_value;
    if (d <= 0) return;
    GameDataUtils::FastCashCD -= d;
    // Slot 1 holds the permanent boosts, which never run down.
    for (std::size_t i = 0; i < GameDataUtils::_AllBuffsList.size(); ++i)
        if (i != 1) GameDataUtils::_AllBuffsList[i].duration -= d;
}

void MapRoot::LoopFastCashCD() {
    GameDataUtils::FastCashCD -= 1;
    timeText = CountdownText(GameDataUtils::FastCashCD, false);
    // The test comes after the text, so the last tick still writes "0:0:0" before the loop stops.
    if (GameDataUtils::FastCashCD <= 0) return;
    Schedule(&MapRoot::LoopFastCashCD, 1.0f, "");
}

void MapRoot::LoopCheckBuffState() {
    BaseBuff& s = GameDataUtils::_AllBuffsList[0];
    std::int64_t d = s.duration - 1;
    if (d <= 0) {
        s = BaseBuff{};
        return;
    }
    s.duration = d;
    buffDuration = CountdownText(d, false);
    Schedule(&MapRoot::LoopCheckBuffState, 1.0f, "LoopCheckBuffState");
}

void MapRoot::LoopCheckBuffState2() {
    BaseBuff& s = GameDataUtils::_AllBuffsList[2];
    std::int64_t d = s.duration - 1;
    if (d <= 0) {
        s = BaseBuff{};
        return;
    }
    s.duration = d;
    // Hours are kept past 24 because CashX2 purchases add to the time left and can run beyond a
    // day.
    timeTextBuffADS = CountdownText(d, true);
    Schedule(&MapRoot::LoopCheckBuffState2, 1.0f, "LoopCheckBuffState2");
}

void MapRoot::LoopCheckBuffState3() {
    BaseBuff& s = GameDataUtils::_AllBuffsList[3];
    std::int64_t d = s.duration - 1;
    if (d <= 0) {
        // Must run before the slot is cleared: it reads StrID from slot 3 to know which effect to
        // undo. With the name gone, the line would keep its boosted speeds.
        RecoverRandomSPBuff();
        GameDataUtils::_AllBuffsList[3] = BaseBuff{};
        return;
    }
    s.duration = d;
    timeTextBuffSP = std::to_string(d);
    Schedule(&MapRoot::LoopCheckBuffState3, 1.0f, "LoopCheckBuffState3");
}

void MapRoot::LoopCheckTruckBuffState() {
    BaseBuff& s = GameDataUtils::_AllBuffsList[5];
    std::int64_t d = s.duration - 1;
    if (d <= 0) {
        s = BaseBuff{};
        return;
    }
    s.duration = d;
    truckX4BuffDuration = CountdownText(d, false);
    Schedule(&MapRoot::LoopCheckTruckBuffState, 1.0f, "LoopCheckTruckBuffState");
}
