/*
 * Runs one showing of a random-event panel, from the offer through a single choice to a delayed
 * close. ShowInit stores a new shared LuckOffer and dresses the buttons for its event; a button
 * handler then pays, or asks for a video, and calls ReSetRandom, which blocks further choices and
 * schedules CloseWhenOnTop. The offer's paid flag is the one guard against paying twice, and video
 * callbacks hold the offer instead of the panel, so they work whatever the panel shows by then.
 * Awake has to come before ShowInit, because it finds the widgets and records the outline colours
 * that SetGrey puts back.
 */
#include "screens/UILuck.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/ImageGrey.h"
#include "screens/EnumUtils.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using CommonWorkFlow::CEventObj;
using CommonWorkFlow::CommonFlowEventMonitor;
using platform::BigInteger;

namespace {

constexpr const char* kPanelPath = "Panel_Luck/";
// Each poll has a key of its own, so it can be taken out of the scheduler by name before a restart
// and when the panel goes.
constexpr const char* kAdsPollKey = "loopCheckAdsShowStateLuck";
constexpr const char* kFreeAdsPollKey = "loopFreeAdsShowStateLuck";
// Where the video button stands when it is the only choice.
constexpr platform::Vec2 kSoleVideoButtonAt{0, 300};

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

void Design(const std::string& key, const std::vector<std::string>& args = {}) {
    SDKSupervisorDemo::GADesignEvent(key, args);
}

// Without a service instance the answer is false, so the video buttons show as not ready instead
// of failing.
bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

void SetActive(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetText(platform::Text* t, std::string s) {
    if (t) t->set_text(std::move(s));
}

void SetInteractable(platform::Button* b, bool on) {
    if (b) b->set_interactable(on);
}

// The grey material greys the letters only; a coloured outline would tint them.
constexpr platform::Color kGreyOutline(0.22f, 0.22f, 0.24f, 0.9f);

// The diamond count in the general decimal format (whole values without a fraction).
std::string General(float v) {
    // Fifteen significant digits print 5 as "5" and 2.5 as "2.5"; the longest result, with sign
    // and exponent, fits well within 48 bytes.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(v));
    return buf;
}

// The factor is cut to a whole number before the multiplication: 5.0 multiplies by 5, 2.5 by 2,
// and a factor between 0 and 1 gives zero.
BigInteger Times(const BigInteger& money, float factor) {
    return money * BigInteger(static_cast<long>(factor));
}

// An id that matches none of the three gives 0, so its design events start with "RandomEvent0".
int PlaceIdOf(const std::string& id) {
    if (id == "4Multi") return 2;
    if (id == "FreeMoney") return 3;
    if (id == "8Multi") return 4;
    return 0;
}

// A missing object and a missing component end alike, in one logged error and a null pointer,
// which is why widgets are tested before use in the rest of the code.
template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) platform::Log::Error("the luck panel's template lacks \"" + path + "\"");
    return c;
}

// Pays a free-money sum into the cash and tells the main screen, in the order each choice
// sends its events; `between` runs after the cash text, before the coins fly.
void PayIntoCash(const BigInteger& amount, CEventObj& payload, bool upGentext,
                 const std::function<void()>& between = {}) {
    // The cash has to change before the event goes out: the main screen redraws from _currentMoney
    // and takes only the "+" tip from the payload.
    GameDataUtils::_currentMoney += amount;
    payload._Money = amount;
    // Zero makes the main screen fly coins to the cash; any other value sends the flight to the
    // diamond count.
    payload.GatherTypeAnim = 0;
    CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", &payload);
    if (between) between();
    CommonFlowEventMonitor::DisPatchEvent("ShowCoinAnimation", &payload);
    if (upGentext) CommonFlowEventMonitor::DisPatchEvent("UpGentext", nullptr);
}

}  // namespace

// Null when there is no game controller; the polls then do not repeat, and ReSetRandom closes the
// panel without its delay.
CommonWorkFlow::LogicScheduler* UILuck::Scheduler() const {
    GameController* gc = GameController::_instance;
    return gc ? &gc->mLogicScheduler() : nullptr;
}

// For "4Multi" aplaceID is 2, so "_Click" becomes "RandomEvent2_Click". The key follows the event
// shown now, so a callback that runs later needs it built beforehand.
std::string UILuck::EventKey(const char* what) const {
    return "RandomEvent" + std::to_string(aplaceID) + what;
}

// At an income of 100 per second and a FreeMoneyTime of 60 the sum is 6000. Without a controller
// it is zero.
BigInteger UILuck::FreeMoneyBase() {
    GameController* gc = GameController::_instance;
    BigInteger perSecond = gc ? gc->caculateUnLuckType() : BigInteger(0);
    return Times(perSecond, GameDataUtils::_randomContent.FreeMoneyTime);
}

// ---- Creation ---------------------------------------------------------------------------

void UILuck::Awake() {
    platform::GameObject* root = gameObject();
    const std::string p = kPanelPath;
    Title = Child<platform::Text>(root, p + "Title");
    sendTitle = Child<platform::Text>(root, p + "Text");
    itemImage = Child<platform::Image>(root, p + "Image");
    MoneyText = Child<platform::Text>(root, p + "MoneyText");
    buttonADS = Child<platform::Button>(root, p + "Button");
    buttonADSAnim = Child<platform::Animation>(root, p + "Button");
    buttonADSText = Child<platform::Text>(root, p + "Button/com/Text");
    buttonNo = Child<platform::Button>(root, p + "ButtonNo");
    buttonNoAnim = Child<platform::Animation>(root, p + "ButtonNo");
    diamondImage = Child<platform::Image>(root, p + "ButtonNo/Image");
    buttonNoText = Child<platform::Text>(root, p + "ButtonNo/Text (1)");
    buttonDiamondX5Text = Child<platform::Text>(root, p + "ButtonNo/Text");
    closeBtn = Child<platform::Button>(root, p + "Button_Close");
    closeBtnAnim = Child<platform::Animation>(root, p + "Button_Close");
    freeButton = Child<platform::Button>(root, p + "FreeMoney/Button");
    freeButtonAnim = Child<platform::Animation>(root, p + "FreeMoney/Button");
    freeADSButton = Child<platform::Button>(root, p + "FreeMoney/ADSButton");
    freeButtonADSAnim = Child<platform::Animation>(root, p + "FreeMoney/ADSButton");
    freeADSBUttonText = Child<platform::Text>(root, p + "FreeMoney/ADSButton/com/Text");
    cEvent = CEventObj();
    // The outline colours are copied here while still untouched, since SetGrey overwrites them.
    // These three are the buttons SetGrey is called for; another one would need adding here to
    // have its letters greyed too.
    for (platform::Button* b : {buttonADS, buttonNo, freeADSButton})
        if (b)
            for (platform::Text* t : b->gameObject()->GetComponentsInChildren<platform::Text>(true))
                outlines_.push_back({b, t, t->outlineColor});

    // The buttons are children of the panel and go with it.
    if (closeBtn) closeBtn->onClick.AddListener([this] { OncloseBtn(); });
    if (buttonADS) buttonADS->onClick.AddListener([this] { OnbuttonADS(); });
    if (buttonNo) buttonNo->onClick.AddListener([this] { OnbuttonNo(); });
    if (freeButton) freeButton->onClick.AddListener([this] { OnFreeButtonClick(); });
    if (freeADSButton) freeADSButton->onClick.AddListener([this] { OnFreeADSButtonClick(); });
}

// The card's animation plays only on the first entry after an exit; entering again while shown_ is
// still set leaves it alone.
void UILuck::OnEnter() {
    BaseView::OnEnter();
    if (!shown_)
        if (platform::GameObject* card = gameObject()->Find("Panel_Luck"))
            if (auto* pop = card->GetComponent<platform::Animation>()) pop->Play();
    shown_ = true;
}

// Clearing shown_ also disarms a close that is still scheduled, since CloseWhenOnTop gives up once
// the panel is no longer shown.
void UILuck::OnExit() {
    BaseView::OnExit();
    shown_ = false;
    if (auto* s = Scheduler()) {
        s->UnSchedule(kAdsPollKey);
        s->UnSchedule(kFreeAdsPollKey);
    }
}

// ---- Showing ----------------------------------------------------------------------------

void UILuck::ShowInit(const RandomContentText& tex) {
    if (GameController* gc = GameController::_instance)
        if (MapRoot* map = gc->_mapRoot()) map->RandomComeAgain();
    _currentTex = tex;
    closing_ = false;
    const bool freeMoney = tex.StrID == "FreeMoney";
    aplaceID = PlaceIdOf(tex.StrID);
    // A new object for each showing, never a reused one: an earlier video callback keeps its own
    // offer, and a pending close recognises by the pointer that the showing has changed. The sum
    // stays zero unless the free-money branch below fills it.
    offer_ = std::make_shared<LuckOffer>(LuckOffer{tex, BigInteger(0)});

    SetText(Title, Word(tex.Lebel));
    SetText(sendTitle, Word(tex.LebelText));
    SetText(buttonNoText, Word("Get") + tex.Button1);
    if (freeButton)
        if (auto* caption = freeButton->transform()->Find("com/Text"))
            if (auto* t = caption->gameObject()->GetComponent<platform::Text>())
                t->set_text(Word("Get") + tex.Button1);
    if (freeMoney) {
        SetText(buttonADSText, Word("Watch") + tex.Button2);
    } else {
        SetText(buttonADSText, Word(tex.Button2));
    }

    SetText(MoneyText, "");
    // A free-money showing leaves the picture transparent, so its opacity is put back for the next
    // event.
    if (itemImage) itemImage->color = platform::Color::White();
    const float gems = GameDataUtils::_randomContent.GemCount;
    SetText(buttonDiamondX5Text, "x" + General(gems));
    // A balance equal to the price is enough, matching the test OnbuttonNo makes at the press.
    const bool affordable = GameDataUtils::_currentDiamond() >= gems;
    SetInteractable(buttonNo, affordable);
    SetGrey(buttonNo, !affordable);

    // ReSetRandom switched these off at the end of the previous showing. The video buttons are
    // left to the readiness checks.
    SetInteractable(closeBtn, true);
    SetInteractable(freeButton, true);
    if (VideoReady()) {
        SetVideoButton(buttonADS, nullptr, true);
    } else {
        // The old poll is taken out before the new one starts, so that only one chain of checks
        // runs under the key.
        SetVideoButton(buttonADS, nullptr, false);
        if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
        loopCheckAdsShowStateLuck();
    }

    // Any id other than "FreeMoney" is laid out as a multiplier, and any of those but "8Multi"
    // gets ICON_Multi_2.
    if (!freeMoney) {
        const char* picture = tex.StrID == "8Multi" ? "ICON_Multi_4" : "ICON_Multi_2";
        if (AtlasTextureManage* atlas = AtlasTextureManage::getInstance())
            if (itemImage)
                itemImage->sprite = atlas->LoadAtlasSprite(
                    EnumUtils::GetTexturePackPath(TexturePackPath::UIMain), picture);
        SetActive(buttonNo, false);
        // The parent is the "FreeMoney" group, so hiding it takes both free-money buttons away
        // together.
        if (freeButton) freeButton->transform()->parent()->gameObject()->SetActive(false);
        SetActive(buttonADS, true);
        if (auto* rt = buttonADS ? dynamic_cast<platform::RectTransform*>(buttonADS->transform())
                                 : nullptr)
            rt->set_anchoredPosition(kSoleVideoButtonAt);
    } else {
        SetActive(buttonNo, false);
        SetActive(buttonADS, false);
        if (freeButton) freeButton->transform()->parent()->gameObject()->SetActive(true);
        if (itemImage) itemImage->color = platform::Color(1, 1, 1, 0);
        _money = FreeMoneyBase();
        // Payment is made from the offer's copy, so the sum is fixed at this moment even if the
        // income changes while the panel is open.
        offer_->money = _money;
        SetText(MoneyText, GameDataUtils::getUnitOnePointString(_money, 1));
        SetText(freeADSBUttonText, Word("Watch") + tex.Button2);
        // Started last: it says "Loading..." at once when no video is ready.
        if (auto* s = Scheduler()) s->UnSchedule(kFreeAdsPollKey);
        loopFreeAdsShowStateLuck();
    }
    Design(EventKey("_WindowsAppear"));
}

// ---- Video readiness --------------------------------------------------------------------

void UILuck::SetGrey(platform::Button* b, bool grey) {
    if (!b) return;
    for (platform::Image* img : b->gameObject()->GetComponentsInChildren<platform::Image>(true)) {
        // Ungreying drops the material instead of restoring a saved one, so images on these
        // buttons cannot keep a material of their own.
        if (grey)
            ImageGrey::OnImageGrey(img);
        else
            img->material.reset();
    }
    for (const CaptionLook& c : outlines_) {
        if (c.button != b) continue;
        if (grey) {
            ImageGrey::OnTextGrey(c.caption);
            c.caption->outlineColor = kGreyOutline;
        } else {
            c.caption->material.reset();
            c.caption->outlineColor = c.outline;
        }
    }
}

// A null caption means the text stays as it is. Otherwise the wording comes from _currentTex,
// which ShowInit therefore sets before any readiness check.
void UILuck::SetVideoButton(platform::Button* button, platform::Text* caption, bool ready) {
    SetInteractable(button, ready);
    SetGrey(button, !ready);
    if (!caption) return;
    SetText(caption, ready ? Word("Watch") + _currentTex.Button2 : Word("Loading..."));
}

void UILuck::loopCheckAdsShowStateLuck() {
    if (VideoReady()) {
        // Nothing is scheduled after this, so the button stays usable for the rest of the showing
        // even if readiness is lost; the free-money poll, by contrast, follows it both ways.
        SetVideoButton(buttonADS, nullptr, true);
        return;
    }
    if (auto* s = Scheduler())
        s->Schedule(this, &UILuck::loopCheckAdsShowStateLuck, kPollSeconds, kAdsPollKey);
}

void UILuck::loopFreeAdsShowStateLuck() {
    SetVideoButton(freeADSButton, freeADSBUttonText, VideoReady());
    if (auto* s = Scheduler())
        s->Schedule(this, &UILuck::loopFreeAdsShowStateLuck, kPollSeconds, kFreeAdsPollKey);
}

// ---- Choices ----------------------------------------------------------------------------

void UILuck::PlayPress(platform::Animation* anim) {
    if (anim) anim->Play();
    MSoundManager::PlaySound("Button", 1);
}

bool UILuck::PayFreeMoney(const std::shared_ptr<LuckOffer>& offer, float factor, bool upGentext) {
    if (!offer || offer->paid) return false;
    // Marked before the money moves, so a listener that leads back here during the events cannot
    // pay a second time.
    offer->paid = true;
    PayIntoCash(Times(offer->money, factor), cEvent, upGentext);
    return true;
}

void UILuck::OnbuttonADS() {
    // offer_ is null until the first ShowInit, and closing_ holds from one choice until the next
    // showing.
    if (closing_ || !offer_) return;
    PlayPress(buttonADSAnim);
    Design(EventKey("_Click"));
    // The callback gets copies of the buff and the key, because offer_ and aplaceID may belong to
    // another event by the time the video ends.
    const std::string buff = offer_->tex.StrID;
    const std::string adsKey = EventKey("_Ads");
    std::shared_ptr<LuckOffer> offer = offer_;
    if (SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins)
        // The reward may come after the panel has closed: it grants the buff all the same,
        // once however often the host reports it.
        sdk->ShowADS(SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [offer, buff, adsKey] {
            if (offer->paid) return;
            offer->paid = true;
            if (MapRoot* map = MapRoot::_instance) map->AddDefineBuff(buff);
            Design(adsKey, {"2"});
        });
    // The close starts at once, without waiting for the video or its reward.
    ReSetRandom();
}

void UILuck::OnFreeButtonClick() {
    if (closing_ || !offer_) return;
    PlayPress(freeButtonAnim);
    Design("RandomBuff_FreeMoneyX1_Click");
    _money = Times(offer_->money, GameDataUtils::_randomContent.FreeMoneyMulti);
    // PayFreeMoney multiplies the offer's unchanged base, not _money, so the factor counts once: a
    // base of 6000 with a factor of 2 pays 12000.
    PayFreeMoney(offer_, GameDataUtils::_randomContent.FreeMoneyMulti, true);
    ReSetRandom();
}

void UILuck::OnFreeADSButtonClick() {
    if (closing_ || !offer_) return;
    PlayPress(freeButtonADSAnim);
    Design("RandomBuff_FreeMoneyX5_Click");
    std::shared_ptr<LuckOffer> offer = offer_;
    // Read at the press, so the later reward uses the factor that applied when the video was asked
    // for.
    const float factor = GameDataUtils::_randomContent.FreeMoneyMulti1;
    if (SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins)
        sdk->ShowADS(SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [offer, factor] {
            if (offer->paid) return;
            offer->paid = true;
            // Its own payload: the panel may be showing another event by now.
            CEventObj payload;
            // This goes straight to PayIntoCash because PayFreeMoney is a member that uses the
            // panel's own payload.
            PayIntoCash(Times(offer->money, factor), payload, false,
                        [] { Design("RandomBuff_FreeMoneyX5ADS_Click", {"2"}); });
        });
    ReSetRandom();
}

void UILuck::OnbuttonNo() {
    if (closing_ || !offer_) return;
    const float gems = GameDataUtils::_randomContent.GemCount;
    // Tested again here because the balance may have dropped since ShowInit enabled the button.
    if (GameDataUtils::_currentDiamond() < gems) return;
    PlayPress(buttonNoAnim);
    Design(EventKey("_x8Click"));
    if (offer_->tex.StrID == "FreeMoney" && !offer_->paid) {
        // Diamonds are taken only when the sum is still unpaid, and before the payout, so that the
        // "UpGentext" it sends draws the lowered count.
        GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() - gems);
        PayFreeMoney(offer_, GameDataUtils::_randomContent.FreeMoneyMulti1, true);
    }
    ReSetRandom();
}

void UILuck::OncloseBtn() {
    if (closing_ || !offer_) return;
    PlayPress(closeBtnAnim);
    ReSetRandom();
    Design(EventKey("_Close"));
    // ReSetRandom leaves offer_ in place, so it can still be paid here; the paid flag keeps this
    // to one payment.
    if (offer_->tex.StrID == "FreeMoney") PayFreeMoney(offer_, 1, false);
}

void UILuck::ReSetRandom() {
    closing_ = true;
    for (platform::Button* b : {buttonADS, buttonNo, closeBtn, freeButton, freeADSButton})
        SetInteractable(b, false);
    // A free-money poll left running would switch its button on again during the closing delay.
    if (auto* s = Scheduler()) {
        s->UnSchedule(kAdsPollKey);
        s->UnSchedule(kFreeAdsPollKey);
    }
    // A weak pointer names the showing to be closed without keeping its offer alive.
    std::weak_ptr<LuckOffer> shown = offer_;
    if (auto* s = Scheduler())
        s->Schedule(
            this, [shown](UILuck& me) { me.CloseWhenOnTop(shown); }, kCloseDelaySeconds, "");
    else
        CloseWhenOnTop(shown);
    if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->RemoveADS(SDKSupervisorDemo::kBannerSlot);
}

// A stale call does nothing: the offer has been replaced, no choice is pending, or the panel has
// already gone. An expired pointer locks to null and so does not match a newer offer.
void UILuck::CloseWhenOnTop(const std::weak_ptr<LuckOffer>& shown) {
    // A newer showing keeps the panel.
    if (offer_ != shown.lock() || !closing_ || !shown_) return;
    // CloseCurrentPanel takes no argument and acts on the panel on top, so without this test it
    // could close a different one.
    if (IsCurrentPanel()) {
        if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
        return;
    }
    // Something opened over it meanwhile: it goes once that has gone.
    if (auto* s = Scheduler())
        s->Schedule(
            this, [shown](UILuck& me) { me.CloseWhenOnTop(shown); }, kPollSeconds, "");
}

// ---- Leaving without a choice -----------------------------------------------------------

void UILuck::OnDismiss() {
    // During the closing delay a choice has already been made, so Escape adds nothing to it.
    if (!shown_ || closing_) return;
    OncloseBtn();
}

void UILuck::OnQuitWhileOpen() {
    // Once a video has been asked for, closing_ is set, so quitting does not add the plain sum to
    // its reward.
    if (!shown_ || closing_ || !offer_) return;
    if (offer_->tex.StrID == "FreeMoney") PayFreeMoney(offer_, 1, false);
}
