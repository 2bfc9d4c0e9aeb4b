// Machine parts: buying levels and applying their effects to the line.
#include <cmath>

#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/PoolManager.h"
#include "line/DPlateing.h"
#include "line/MotionClip.h"
#include "line/ProductsBall.h"
#include "services/SDKSupervisorDemo.h"

using platform::BigInteger;

namespace {
void Dispatch(const char* name, CommonWorkFlow::CEventObj* payload = nullptr) {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(name, payload);
}
}  // namespace

// Something must be left after paying: with a price of 100, a balance of 100 is refused and 101 is
// accepted. BuyOrUpgrateItemParts applies the same test before charging, so the two must stay in
// step. An index outside the part list gives false.
bool MapRoot::JudgeBallPrice(int k) const {
    const auto& parts = GameDataUtils::_currentPartDatas;
    if (k < 0 || k >= static_cast<int>(parts.size())) return false;
    return GameDataUtils::_currentMoney - parts[k].CostBase > BigInteger(0);
}

// True means a bought value may go to the line at once. During SpOutPut or Firepower it is false,
// and the value waits in the part data until LineOnPartData or RecoverRandomSPBuff applies it.
bool MapRoot::ForbiddenUpdateBuffInfo() const {
    const BaseBuff& sp = GameDataUtils::_AllBuffsList[3];
    return !(sp.duration > 0 && (sp.StrID == "SpOutPut" || sp.StrID == "Firepower"));
}

// Works on copies of the row and the part, so the next level is computed from the old price and
// values and written back in one step. A video upgrade skips the money test and the charge but
// otherwise takes the same path.
void MapRoot::BuyOrUpgrateItemParts(int k, bool isVedio) {
    auto& rows = GameDataUtils::_PartsOptionData;
    auto& parts = GameDataUtils::_currentPartDatas;
    if (k < 0 || k >= static_cast<int>(rows.size()) || k >= static_cast<int>(parts.size())) return;
    OptionData row = rows[k];
    CurrentPartData part = parts[k];
    int L = row._mPromotionLevel;
    bool M = row.isMAX;
    BigInteger P = part.CostBase;
    float T = part._mlebelData, V = part._mPartData;
    if (isVedio) {
        ++UpgradesLvUp_Num;
    } else {
        if (GameDataUtils::_currentMoney - P <= BigInteger(0)) {
            // A refused purchase still refreshes the rows, so their grey state matches the balance
            // that caused the refusal.
            UnLockParts();
            return;
        }
        ++UpgradesLvUp_Num;
        GameDataUtils::_currentMoney = GameDataUtils::_currentMoney - P;
    }
    const WorldBallData& table = GameDataUtils::_worldPartsDatas[k];
    BigInteger P2 = GameDataUtils::MultiplyBigInteger(
        P, BigInteger(static_cast<long>(static_cast<std::int64_t>(table.CostFactor))));
    // The spawn interval closes a fixed share of its gap to DataMax instead of moving by a fixed
    // step. With V at 4 and DataMax at 0.5 the step is -1, giving 3; the next is about -0.71,
    // giving 2.29. Gains shrink and the limit is approached, not crossed.
    float S = part._StrID == "OutputEfficiency" ? (V - table.DataMax) / -3.5f : table.Inter;
    row._mPromotionLevel = L + 1;
    row._mlebelBtntext = P2;
    row._mlebelData = T + table.TextInter;
    row._mPartData = V + S;
    rows[k] = row;
    part.CostBase = P2;
    part._mlebelData = T + table.TextInter;
    part._mPartData = V + S;
    parts[k] = part;
    // The new price and level must already be stored here: UnLockParts just below, and
    // JudgeBallPrice further on, read them from the shared lists.
    UpdatePartsData(part._StrID, part, false);
    UnLockParts();
    if (isVedio) {
        // The event carries cEventObj, so the open offer is withdrawn while partIndex still names
        // its part; the index is cleared only afterwards.
        Dispatch("DeleteAppointBallData", &cEventObj);
        vedioTimer = 30;
        // This first call takes one second off at once, so the 30 is 29 on return. No new video
        // offer is made until the timer reaches zero.
        CalculateVedioUpgradeTime();
        cEventObj.partIndex = -1;
        UnSchedule("ListenerParPirce");
        UnSchedule("LoopIconParts");
    }
    // A video is offered for the part just bought when its next level is out of reach. M was read
    // before this purchase, so it tells whether the part was already at its limit then.
    if (!M && !JudgeBallPrice(k) && vedioTimer == 0) {
        // One offer is open at a time: the previous one is withdrawn under its own index before
        // partIndex is overwritten.
        if (cEventObj.partIndex != -1) {
            UnSchedule("ListenerParPirce");
            Dispatch("DeleteAppointBallData", &cEventObj);
        }
        cEventObj.partIndex = k;
        Dispatch("AddAppointBallData", &cEventObj);
        SDKSupervisorDemo::GADesignEvent("MachineFreeUp_Appear", {});
        ListenerParPirce();
        // A badge loop still running for the last offer is replaced, not joined by a second.
        UnSchedule("LoopIconParts");
        LoopIconParts();
    }
    Dispatch("UpdateTextMoney");
}

// Applies one part value to the line. isinit tells a start-up load from a purchase, which matters
// for Gravity and CrusherSize: each also moves a second saved value that must grow on purchase and
// merely be restored on load.
void MapRoot::UpdatePartsData(const std::string& id, const CurrentPartData& data, bool isinit) {
    float v = data._mPartData;
    const auto& table = GameDataUtils::_worldPartsDatas;
    if (id == "Gravity") {
        GameDataUtils::GravityFoce = v;
        if (isinit) {
            GameDataUtils::normalBallRadio = GameDataUtils::NormalBallColliderData._mPartData;
        } else {
            // The radius step sits in the last table row. The sum is saved in
            // NormalBallColliderData, from which the start-up branch takes it without adding the
            // step again.
            if (!table.empty()) GameDataUtils::normalBallRadio += table.back().Inter;
            GameDataUtils::NormalBallColliderData._mPartData = GameDataUtils::normalBallRadio;
        }
        // Vehicles already on the line are updated too, after GravityFoce has its new value, so
        // old and new ones fall alike.
        if (PoolManager* pool = _poolManager ? _poolManager : PoolManager::_ins)
            for (auto* list : {&pool->CurrentBallsInWorld0(), &pool->CurrentBallsInWorld1(),
                               &pool->CurrentBallsInWorld2()})
                for (ProductsBall* b : *list)
                    b->SetGravityScale();
    } else if (id == "PressSize") {
        if (_motionClip) {
            _motionClip->Size = v;
            _motionClip->SetingMotionClip();
        }
    } else if (id == "TeethSize") {
        if (_dPlateing) {
            _dPlateing->teethSize = v;
            _dPlateing->CallSetTriangSizeOnly();
        }
    } else if (id == "PressSpeed") {
        if (ForbiddenUpdateBuffInfo() && _motionClip) _motionClip->Speed = v;
    } else if (id == "OutputEfficiency") {
        if (ForbiddenUpdateBuffInfo()) GameDataUtils::LoopCreateBallTime = v;
    } else if (id == "TeethNumber") {
        if (_dPlateing) {
            _dPlateing->teethNum = static_cast<int>(v);
            _dPlateing->OnSetingDPlateing();
        }
    } else if (id == "CrusherSize") {
        if (_dPlateing) {
            _dPlateing->Radio = v;
            if (isinit) {
                _dPlateing->_DPlateingDivisionPoint = GameDataUtils::teenthClipPosData._mPartData;
            } else {
                float inter = table.size() >= 2 ? table[table.size() - 2].Inter : 0;
                // The second-to-last table row holds the height step. The saved height leaves out
                // the 0.3 lift: with a base of 1.0 and a step of 0.1, 1.1 is saved while the
                // crusher stands at 1.4. Saving the lifted value would make the lift permanent,
                // since MachineReset returns to the saved one.
                float h = GameDataUtils::teenthClipPosData._mPartData + inter;
                _dPlateing->_DPlateingDivisionPoint = ForbiddenUpdateBuffInfo() ? h : h + 0.3f;
                GameDataUtils::teenthClipPosData._mPartData = h;
            }
            _dPlateing->OnSetingDPlateing();
        }
    } else if (id == "CrusherSpeed") {
        if (ForbiddenUpdateBuffInfo() && _dPlateing) {
            _dPlateing->Speed = v;
            _dPlateing->CallSpeedChangeOnly();
        }
    }
}

// Needs the saved part rows and collider data loaded first. Passing true restores the saved radius
// and height; passing false would raise them at each start.
void MapRoot::loadPartsDataStartGame() {
    for (const CurrentPartData& row : GameDataUtils::_currentPartDatas)
        UpdatePartsData(row._StrID, row, true);
}

void MapRoot::UnLockParts() {
    _maxelevelIndex = 0;
    UpgradeExclamationEventObj.iShow = false;
    auto& rows = GameDataUtils::_PartsOptionData;
    const auto& parts = GameDataUtils::_currentPartDatas;
    const auto& table = GameDataUtils::_worldPartsDatas;
    for (std::size_t k = 0; k < rows.size() && k < parts.size(); ++k) {
        OptionData row = rows[k];
        bool greyed = true;
        if (GameDataUtils::_currentMoney >= parts[k].CostBase) {
            UpgradeExclamationEventObj.iShow = true;
            greyed = false;
        }
        // Tested after the money so that it wins: a part at its last level is greyed out even when
        // the player could pay.
        if (k < table.size() && row._mPromotionLevel >= table[k].LvMax) {
            ++_maxelevelIndex;
            greyed = true;
            row.isMAX = true;
        }
        row.isNeedGery = greyed;
        rows[k] = row;
    }
    // With the listed rows at their last level there is nothing to buy, so the badge is withdrawn
    // whatever the balance.
    if (_maxelevelIndex == static_cast<int>(rows.size())) UpgradeExclamationEventObj.iShow = false;
    Dispatch("UpdataPatrsScrollItem");
    Dispatch("ShowUpgradesExclamation", &UpgradeExclamationEventObj);
}

void MapRoot::LoopIconParts() {
    UpgradeExclamationEventObj.iShow = false;
    const auto& rows = GameDataUtils::_PartsOptionData;
    const auto& parts = GameDataUtils::_currentPartDatas;
    const auto& table = GameDataUtils::_worldPartsDatas;
    for (std::size_t k = 0; k < rows.size() && k < parts.size(); ++k) {
        if (GameDataUtils::_currentMoney >= parts[k].CostBase)
            UpgradeExclamationEventObj.iShow = true;
        if (k < table.size() && rows[k]._mPromotionLevel >= table[k].LvMax)
            UpgradeExclamationEventObj.iShow = false;
    }
    // Even with nothing affordable, the badge is lit while a video offer is open and a video is
    // ready to play.
    if (!UpgradeExclamationEventObj.iShow && SDKSupervisorDemo::_ins &&
        SDKSupervisorDemo::_ins->HasVideoADS() && cEventObj.partIndex != -1)
        UpgradeExclamationEventObj.iShow = true;
    Dispatch("ShowUpgradesExclamation", &UpgradeExclamationEventObj);
    Schedule(&MapRoot::LoopIconParts, 1.0f, "LoopIconParts");
}

// Watches the open offer and withdraws it once the player can pay for the level with money. The
// event goes out before partIndex is cleared because it carries that index. Returning without
// scheduling is what ends the watch.
void MapRoot::ListenerParPirce() {
    if (cEventObj.partIndex == -1) return;
    if (JudgeBallPrice(cEventObj.partIndex)) {
        Dispatch("DeleteAppointBallData", &cEventObj);
        Dispatch("UpdataPatrsScrollItem");
        cEventObj.partIndex = -1;
        UnSchedule("ListenerParPirce");
        UnSchedule("VedioToUpgrade");
        UnSchedule("LoopIconParts");
        return;
    }
    Schedule(&MapRoot::ListenerParPirce, 1.0f, "ListenerParPirce");
}

// Counts down the pause after a video upgrade. It stops at exactly zero, the value
// BuyOrUpgrateItemParts compares with before it makes a new offer.
void MapRoot::CalculateVedioUpgradeTime() {
    if (vedioTimer <= 0) {
        UnSchedule("CalculateVedioUpgradeTime");
        return;
    }
    --vedioTimer;
    Schedule(&MapRoot::CalculateVedioUpgradeTime, 1.0f, "CalculateVedioUpgradeTime");
}
