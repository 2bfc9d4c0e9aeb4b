/*
 * Holds the price table and carries out both ways of paying for an offer. A diamond purchase is
 * checked, charged and applied in one call. A video purchase is split: AskForVideo starts the
 * video and returns, and PayVideoReward runs later from its callback. The results leave through
 * GameController, MapRoot and GameDataUtils, and events tell the screens to redraw.
 */
#include "screens/BoostOffers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "services/SDKSupervisorDemo.h"

using platform::BigInteger;

namespace {

// The columns follow BoostOffer's fields. Zero seconds marks an offer that pays a buff or gems
// instead of instant cash. Three days, for example, are 3 x 86400 = 259200 seconds.
constexpr std::array<BoostOffer, 10> kOffers{{
    {"FastCash2H", 0, 9, 7200, "FashCash2h_Click", "FashCash2h_Ads"},
    {"FastCash24H", 50, 0, 86400, "FastCash_24h_Click", "FastCash_24h_Success"},
    {"FastCash3D", 125, 0, 259200, "FastCash_3day_Click", "FastCash_3day_Success"},
    {"FastCash7D", 200, 0, 604800, "FastCash_7day_Click", "FastCash_7day_Success"},
    {"CashX2", 0, 10, 0, "x2Cash_Click", "x2Cash_Ads"},
    {"CashX4", 450, 0, 0, "x4Cash_Click", "x4Cash_Success"},
    {"CashX8", 825, 0, 0, "x8Cash_Click", "x8Cash_Success"},
    {"CashX16", 1450, 0, 0, "x16Cash_Click", "x16Cash_Success"},
    {"CashX32", 2750, 0, 0, "x32Cash_Click", "x32Cash_Success"},
    {"FreeGem", 0, 8, 0, "Shop_FreeGem_Click", "Shop_FreeGem_Ads"},
}};

void Design(std::string_view key, const std::vector<std::string>& args = {}) {
    SDKSupervisorDemo::GADesignEvent(std::string(key), args);
}

void Send(const char* name, CommonWorkFlow::CEventObj* payload = nullptr) {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(name, payload);
}

void OpenFastCash(const BigInteger& incomeRate, std::int64_t seconds) {
    // The rate counts income per second: at a rate of 5, the two-hour offer opens the panel with 5
    // x 7200 = 36000.
    if (GameController* gc = GameController::_instance)
        gc->OpenUIGather(incomeRate * BigInteger(static_cast<long>(seconds)));
}

void AddBuff(std::string_view id) {
    if (MapRoot* map = MapRoot::_instance) map->AddDefineBuff(std::string(id));
}

// The payload of the diamonds' flight, kept as the event's senders keep theirs.
CommonWorkFlow::CEventObj& GemFlight() {
    // Being static, the payload stays valid after the sender returns; each new flight overwrites
    // the values of the one before.
    static CommonWorkFlow::CEventObj flight;
    return flight;
}

}  // namespace

namespace BoostOffers {

std::span<const BoostOffer> All() {
    return kOffers;
}

const BoostOffer* Find(std::string_view id) {
    for (const BoostOffer& o : kOffers)
        if (o.id == id) return &o;
    return nullptr;
}

bool IsVideoRow(std::string_view id, std::string_view buttonText) {
    const BoostOffer* o = Find(id);
    // An unknown ID has no offer to judge by, so the label alone decides.
    return (o && o->diamonds == 0) || buttonText == "ADS";
}

bool IsPermanentMultiplier(std::string_view id) {
    return id == "CashX4" || id == "CashX8" || id == "CashX16" || id == "CashX32";
}

bool BuyWithDiamonds(const BoostOffer& offer, const BigInteger& incomeRate) {
    Design(offer.clickEvent);
    // The balance is read once, so the test and the deduction below work from the same number.
    const float balance = GameDataUtils::_currentDiamond();
    if (balance - static_cast<float>(offer.diamonds) < 0) {
        Send("OpenShopPlane");
        return false;
    }
    // Instant cash worth nothing (no vehicle owned yet) is not sold.
    if (offer.cashSeconds > 0 && incomeRate <= BigInteger(0)) return false;
    // Both refusals have returned by now, so the success event, the charge and the reward come
    // together or not at all.
    Design(offer.successEvent);
    GameDataUtils::set_currentDiamond(balance - static_cast<float>(offer.diamonds));
    if (offer.cashSeconds > 0)
        OpenFastCash(incomeRate, offer.cashSeconds);
    else
        AddBuff(offer.id);
    return true;
}

void AskForVideo(const BoostOffer& offer, const BigInteger& incomeRate,
                 std::function<platform::Vec2()> iconAt) {
    Design(offer.clickEvent);
    SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins;
    // The click has been reported even when there is no SDK to show a video; nothing is paid then.
    if (!sdk) return;
    // The flag is shared through a pointer because std::function may copy the callback. A plain
    // captured bool would be copied along with it, and two copies could each pay once.
    auto paid = std::make_shared<bool>(false);
    // Only the address is kept until the reward comes, so `offer` must outlive this call. The
    // entries that Find and All give do, since the table is static.
    const BoostOffer* o = &offer;
    sdk->ShowADS(SDKSupervisorDemo::kRewardedVideo, offer.videoPlace,
                 [o, incomeRate, iconAt = std::move(iconAt), paid] {
                     if (*paid) return;
                     *paid = true;
                     // The icon's position is asked for only now, because the row may have moved
                     // or gone during the video. The income rate, by contrast, is the copy taken
                     // at the press.
                     PayVideoReward(*o, incomeRate, iconAt ? iconAt() : platform::Vec2{});
                 });
}

void PayVideoReward(const BoostOffer& offer, const BigInteger& incomeRate, platform::Vec2 iconAt) {
    if (offer.id == "FastCash2H") {
        OpenFastCash(incomeRate, offer.cashSeconds);
        // The countdown already running (started with the game) is not doubled.
        const bool counting = GameDataUtils::FastCashCD > 0;
        // `counting` has to be read before this line: afterwards the value is positive in every
        // case, and the countdown would never be started.
        GameDataUtils::FastCashCD = kFastCashCoolDown;
        if (MapRoot* map = MapRoot::_instance; map && !counting) map->LoopFastCashCD();
        Send("UpdataBootScrollItem");
    } else if (offer.id == "CashX2") {
        AddBuff(offer.id);
        Send("UpdataBootScrollItem");
    } else if (offer.id == "FreeGem") {
        GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() + kFreeGems);
        Send("UpGentext");
    } else {
        // An offer that no video pays leaves here, before the success event is sent.
        return;
    }
    Design(offer.successEvent, {"2"});
    if (offer.id == "FreeGem") {
        CommonWorkFlow::CEventObj& flight = GemFlight();
        flight.StartPos = iconAt;
        flight.GatherTypeAnim = 1;
        Send("ShowCoinAnimation", &flight);
    }
}

}  // namespace BoostOffers
