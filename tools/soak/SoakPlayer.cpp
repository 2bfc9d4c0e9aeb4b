#include "SoakPlayer.h"

#include <array>

#include "core/BigInteger.h"
#include "data/GameDataUtils.h"
#include "data/WaitingIncome.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"

using platform::BigInteger;
using G = GameDataUtils;

namespace {
// A purchase now and then each second is plenty; the cap keeps one second's work bounded.
constexpr int kPurchasesPerSecond = 8;
// A part level is bought before the next kind only while it costs at most this share of it.
constexpr long kPartShareOfKind = 4;
// Every quarter of a game hour the player takes a boost, and a special event when none runs.
constexpr int kBuffEverySeconds = 15 * 60;
constexpr std::array<const char*, 6> kBoosts{"4Multi",  "8Multi", "CashX2",
                                             "BoostX2", "CashX4", "Truck4Multi"};
constexpr std::array<const char*, 5> kEvents{"SpOutPut", "Lubricant", "Firepower", "RareMetals",
                                             "Bomb"};
}  // namespace

void SoakPlayer::PlaySecond() {
    if (!MapRoot::_instance) return;
    Gather();
    for (int i = 0; i < kPurchasesPerSecond; ++i) {
        if (BuyNextKind() || BuyCheapestPart(NextKindPrice()))
            ++purchases_;
        else
            break;
    }
    if (++seconds_ % kBuffEverySeconds == 0) TakeBuff();
}

void SoakPlayer::Gather() {
    if (G::_collectMoney <= BigInteger(0)) return;
    // What the gather panel does without a video: the waiting income moves to the cash, then
    // the main screen hears of it.
    BigInteger amount = WaitingIncome::Take(G::_collectMoney);
    G::_currentMoney += amount;
    CommonWorkFlow::CEventObj payload;
    payload._Money = amount;
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("GatherMoney", &payload);
}

bool SoakPlayer::BuyNextKind() {
    const auto& rows = G::_ballOptionData;
    const auto& kinds = G::_currentBallDatas;
    for (std::size_t k = 0; k < rows.size() && k < kinds.size(); ++k) {
        if (!rows[k].isLock) continue;
        if (!(G::_currentMoney > kinds[k].CostBase)) return false;
        MapRoot::_instance->BuyOrUpgrateItemBall(static_cast<int>(k), false);
        return !G::_ballOptionData[k].isLock;
    }
    return false;
}

BigInteger SoakPlayer::NextKindPrice() {
    const auto& rows = G::_ballOptionData;
    const auto& kinds = G::_currentBallDatas;
    for (std::size_t k = 0; k < rows.size() && k < kinds.size(); ++k)
        if (rows[k].isLock) return kinds[k].CostBase;
    return BigInteger(0);
}

bool SoakPlayer::BuyCheapestPart(const BigInteger& nextKindPrice) {
    const auto& rows = G::_PartsOptionData;
    const auto& parts = G::_currentPartDatas;
    const auto& table = G::_worldPartsDatas;
    int best = -1;
    for (std::size_t k = 0; k < rows.size() && k < parts.size() && k < table.size(); ++k) {
        if (rows[k]._mPromotionLevel >= table[k].LvMax) continue;
        if (best < 0 || parts[k].CostBase < parts[static_cast<std::size_t>(best)].CostBase)
            best = static_cast<int>(k);
    }
    if (best < 0) return false;
    const BigInteger& price = parts[static_cast<std::size_t>(best)].CostBase;
    // Saving up for the next kind comes first: a part only when it costs little beside it.
    if (nextKindPrice > BigInteger(0) && price * BigInteger(kPartShareOfKind) > nextKindPrice)
        return false;
    if (!(G::_currentMoney > price)) return false;
    int before = rows[static_cast<std::size_t>(best)]._mPromotionLevel;
    MapRoot::_instance->BuyOrUpgrateItemParts(best, false);
    return G::_PartsOptionData[static_cast<std::size_t>(best)]._mPromotionLevel > before;
}

void SoakPlayer::TakeBuff() {
    MapRoot::_instance->AddDefineBuff(kBoosts[nextBoost_++ % kBoosts.size()]);
    ++buffsTaken_;
    // A special event only appears while none runs (the special-buff slot is empty).
    if (G::_AllBuffsList[3].duration <= 0) {
        MapRoot::_instance->AddDefineBuff(kEvents[nextEvent_++ % kEvents.size()]);
        ++buffsTaken_;
    }
}

int SoakPlayer::KindsOwned() {
    int n = 0;
    for (const auto& row : G::_ballOptionData)
        if (!row.isLock) ++n;
    return n;
}

int SoakPlayer::PartLevels() {
    int n = 0;
    for (const auto& row : G::_PartsOptionData)
        n += row._mPromotionLevel;
    return n;
}
