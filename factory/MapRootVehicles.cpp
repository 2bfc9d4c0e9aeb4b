// Buying and upgrading vehicle kinds, and the player's level.
#include "core/Random.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "line/DropCameraScroll.h"
#include "services/SDKSupervisorDemo.h"

using platform::BigInteger;

namespace {
void Dispatch(const char* name, CommonWorkFlow::CEventObj* payload = nullptr) {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(name, payload);
}

// One step of a table factor held in thousandths, its fraction dropped.
BigInteger Step(const BigInteger& value, float factorInThousandths) {
    return GameDataUtils::MultiplyBigInteger(
        value, BigInteger(static_cast<long>(static_cast<std::int64_t>(factorInThousandths))));
}
}  // namespace

// Kinds count from 0 but the table starts at kind 1, so k = 1 reads 11950 and k = 11 reads 2200.
// Kind 0 and anything above 14 give -1.
int MapRoot::UnlockScrollHeight(int k) {
    // The factory has more kinds than the first table had heights; the last ones drop from
    // the top of the factory, where the view goes for them.
    static const int heights[] = {11950, 11350, 10731, 10080, 9366, 8611, 7741,
                                  6810,  5689,  4324,  2200,  0,    0,    0};
    return (k >= 1 && k <= 14) ? heights[k - 1] : -1;
}

// Handles the first purchase of a kind and each later upgrade; the row's lock tells them apart.
// With isVedio set, neither the balance test nor the deduction is made, yet worth and cost still
// move up one step. An index outside either list is ignored.
void MapRoot::BuyOrUpgrateItemBall(int k, bool isVedio) {
    auto& balls = GameDataUtils::_currentBallDatas;
    auto& rows = GameDataUtils::_ballOptionData;
    if (k < 0 || k >= static_cast<int>(balls.size()) || k >= static_cast<int>(rows.size())) return;
    BigInteger P = balls[k].CostBase, W = balls[k].WorthBase;
    // Copied before the row is unlocked below, so the later tests still see the state from before
    // the purchase.
    bool L = rows[k].isLock;
    if (!isVedio && GameDataUtils::_currentMoney - P <= BigInteger(0)) {
        // A refused purchase changes no figures but still refreshes the greying and the
        // exclamation mark.
        UnLockProduction();
        return;
    }
    SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins;
    if (L) {
        if (sdk) sdk->FBDataLevel(k + 1);
        if (k >= 1) {
            int h = UnlockScrollHeight(k);
            if (h > 0)
                if (DropCameraScroll* d = DropCtrl()) d->LerpPos(h);
            // Only noted here: RestCreateball runs further down, once the lists hold the unlocked
            // kind.
            isNeedResetOutput = true;
            if (k == 2 && sdk) sdk->UnlockForADS("3");
        }
    } else {
        isNeedResetOutput = false;
    }
    ++VehicleLvUp_Num;
    // Paid before UnLockProduction runs, which compares the remaining money with the new prices.
    if (!isVedio) GameDataUtils::_currentMoney = GameDataUtils::_currentMoney - P;
    if (L && (k == 1 || k == 4 || k == 9) && sdk) sdk->FBDataUnlock(k + 1);
    const WorldBallData& table = GameDataUtils::_worldBallDatas[k];
    // Both steps start from the values copied at the top, so the price just paid is the old one
    // and P2 is what the next upgrade costs.
    BigInteger W2 = Step(W, table.WorthFactor), P2 = Step(P, table.CostFactor);
    // Worth and cost are kept twice, in the row and in the kind's current data. The two must be
    // written together, or the list would show other figures than the ones purchases are worked
    // out from.
    OptionData row = rows[k];
    row._mlebelPrice = W2;
    row._mlebelBtntext = P2;
    row.isLock = false;
    row.IsUpgrades = true;
    rows[k] = row;
    CurrentBallData data = balls[k];
    data.CostBase = P2;
    data.WorthBase = W2;
    balls[k] = data;
    RefreshVehiclesOnLine(k);
    UnLockProduction();
    if (isNeedResetOutput) RestCreateball();
    Dispatch("UpdateTextMoney");
    // Now and then a paid upgrade is followed by the offer of ten more levels for free (at
    // most twice a run); not in the tutorial, which leads the player step by step.
    if (!L && !isVedio && !GameDataUtils::IsinGuidance) FreetoUpgradeBall(k);
}

// Works out afresh which kinds the money covers, so it belongs after every change of money or
// price. Each row gets its grey flag, and a single affordable kind, locked or not, is enough to
// raise the exclamation mark. The flag is cleared first because the loop only ever sets it.
void MapRoot::UnLockProduction() {
    VehicleExclamationEventObj.iShow = false;
    auto& balls = GameDataUtils::_currentBallDatas;
    auto& rows = GameDataUtils::_ballOptionData;
    for (std::size_t k = 0; k < balls.size() && k < rows.size(); ++k) {
        OptionData row = rows[k];
        if (GameDataUtils::_currentMoney >= balls[k].CostBase) {
            VehicleExclamationEventObj.iShow = true;
            row.isNeedGery = false;
        } else {
            row.isNeedGery = true;
        }
        rows[k] = row;
    }
    Dispatch("UpdataBallScrollItem");
    Dispatch("ShowVehicleExclamation", &VehicleExclamationEventObj);
}

// Takes finished figures and stores them as they are, without stepping the table. Type 1 costs ten
// diamonds, other types take nothing, and cash is not touched. The row's lock and upgrade flags
// stay as they were.
void MapRoot::FreetoUpgradeBall10Time(int k, const BigInteger& SellPrice,
                                      const BigInteger& CostPrice, int type) {
    auto& balls = GameDataUtils::_currentBallDatas;
    auto& rows = GameDataUtils::_ballOptionData;
    if (k < 0 || k >= static_cast<int>(balls.size()) || k >= static_cast<int>(rows.size())) return;
    if (type == 1) {
        GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() - 10);
        Dispatch("UpGentext");
    }
    OptionData row = rows[k];
    row._mlebelPrice = SellPrice;
    row._mlebelBtntext = CostPrice;
    rows[k] = row;
    CurrentBallData data = balls[k];
    data.CostBase = CostPrice;
    data.WorthBase = SellPrice;
    balls[k] = data;
    RefreshVehiclesOnLine(k);
    UnLockProduction();
    Dispatch("UpdateTextMoney");
}

void MapRoot::FreetoUpgradeBall(int k) {
    // The count goes up only when the draw below succeeds, so counts 0 and 1 pass and the third
    // offer is stopped.
    if (_freetoUpgradeCount > 1) return;
    auto& balls = GameDataUtils::_currentBallDatas;
    if (k < 0 || k >= static_cast<int>(balls.size())) return;
    // Lets about one call in twenty through.
    if (platform::Random::value() > 0.05f) return;
    ++_freetoUpgradeCount;
    const WorldBallData& table = GameDataUtils::_worldBallDatas[k];
    BigInteger W = balls[k].WorthBase, P = balls[k].CostBase;
    BigInteger W10 = W, P10 = P;
    // Ten single steps rather than one large factor: each step drops its fraction, so only this
    // gives the same figures as ten separate upgrades. BuyOrUpgrateItemBall has already stored its
    // own step, so the offer starts from the level just bought. Nothing is stored here; the
    // results only go to the panel.
    for (int i = 0; i < 10; ++i) {
        W10 = Step(W10, table.WorthFactor);
        P10 = Step(P10, table.CostFactor);
    }
    if (GameController* gc = GameController::_instance) gc->OpenUILevelUpgrade(k, W, W10, P10);
}

// Raises every unlocked kind by n levels without charging for them; locked kinds are skipped. The
// table step is applied n times to worth and cost, and the promotion level grows by the same n.
// Greying and the money text are refreshed once, after the last kind.
void MapRoot::UpgradeCarRangeLevel(int n) {
    auto& balls = GameDataUtils::_currentBallDatas;
    auto& rows = GameDataUtils::_ballOptionData;
    for (std::size_t k = 0; k < balls.size() && k < rows.size(); ++k) {
        if (rows[k].isLock) continue;
        const WorldBallData& table = GameDataUtils::_worldBallDatas[k];
        CurrentBallData data = balls[k];
        for (int i = 0; i < n; ++i) {
            data.WorthBase = Step(data.WorthBase, table.WorthFactor);
            data.CostBase = Step(data.CostBase, table.CostFactor);
        }
        OptionData row = rows[k];
        row._mlebelPrice = data.WorthBase;
        row._mlebelBtntext = data.CostBase;
        row._mPromotionLevel += n;
        row.isLock = false;
        row.IsUpgrades = true;
        rows[k] = row;
        balls[k] = data;
        RefreshVehiclesOnLine(static_cast<int>(k));
    }
    UnLockProduction();
    Dispatch("UpdateTextMoney");
}

// Raises one level per call, and reaching the limit exactly is enough. Experience restarts at
// zero, so any surplus is dropped: 120 against a limit of 100 leaves 0, not 20. The factor 1350
// goes where Step passes thousandths, making the next limit 1.35 times the last.
void MapRoot::OnlevelUpState() {
    if (GameDataUtils::_currentExp < GameDataUtils::_currentLevelMaxExp) return;
    GameDataUtils::_currentLevelMaxExp =
        GameDataUtils::MultiplyBigInteger(GameDataUtils::_currentLevelMaxExp, BigInteger(1350));
    ++GameDataUtils::_currentLevel;
    GameDataUtils::_currentExp = BigInteger(0);
    // Taken from the new limit, so it has to follow the multiplication.
    GameDataUtils::unitlength =
        GameDataUtils::getBigIntegerIndex(GameDataUtils::_currentLevelMaxExp);
    if (GameController* gc = GameController::_instance)
        gc->OpenUIGather(gc->caculateUnLuckType() * BigInteger(550), true);
}
