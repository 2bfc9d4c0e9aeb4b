/*
 * Offers ten levels for one vehicle, for a video or for diamonds, then shows the result for a
 * while and closes. ShowLevelUpgradePanel fills both views and stores the offer; either button
 * hands it to Upgrade and then to HideLevelUpgradePanel, which swaps the views and plans the
 * closing. The buttons act only while shown_ is set and the result view is down. Meanwhile
 * CheckVedioState schedules itself again and again under one name, and the paths that end a
 * showing must stop it by that name.
 */
#include "screens/UILevelUpgrade.h"

#include <memory>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/ImageGrey.h"
#include "screens/EnumUtils.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::BigInteger;

namespace {

// Starting and stopping the video check both use this name, so they must keep sharing it.
constexpr const char* kVideoLoop = "CheckVedioState";
constexpr float kVideoLoopSeconds = 1.0f;
// A closing that waits for a panel opened over this one to go first looks again this often.
constexpr float kCloseRetrySeconds = 0.2f;

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

// No SDK object counts as no video.
bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

// Writes only when the text differs, so the check that runs each second does not set the same
// caption again.
void SetText(platform::Text* t, const std::string& s) {
    if (t && t->text() != s) t->set_text(s);
}

// The grey material greys the letters only; a coloured outline would tint them.
constexpr platform::Color kGreyOutline(0.22f, 0.22f, 0.24f, 0.9f);

// Greying overwrites the caption's outline colour, so the caller passes the colour to put back.
// Face, icon and caption may each be null.
void SetGrey(bool grey, platform::Image* face, platform::Image* icon, platform::Text* caption,
             platform::Color outline) {
    if (grey) {
        ImageGrey::OnImageGrey(face);
        ImageGrey::OnImageGrey(icon);
        ImageGrey::OnTextGrey(caption);
        if (caption) caption->outlineColor = kGreyOutline;
        return;
    }
    // A null material returns the picture to its ordinary drawing.
    if (face) face->material = nullptr;
    if (icon) icon->material = nullptr;
    if (caption) {
        caption->material = nullptr;
        caption->outlineColor = outline;
    }
}

template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c)
        platform::Log::Error("the level-up panel's template lacks \"" + path + "\" (" +
                             root->Path() + ")");
    return c;
}

// Null without a game controller, so callers test the result before scheduling.
CommonWorkFlow::LogicScheduler* Scheduler() {
    GameController* gc = GameController::_instance;
    return gc ? &gc->mLogicScheduler() : nullptr;
}

std::string Dollars(const BigInteger& amount) {
    return "$" + GameDataUtils::getUnitSpaceString(amount, 2);
}

// Takes the offer: ten levels for kind `k`, its worth and price after them.
void Upgrade(int k, const BigInteger& worth, const BigInteger& price, int type) {
    // Without a map the offer lapses and nothing is upgraded. Callers pass type 0 for the video
    // and 1 for the diamonds; this panel's own code does not take the diamonds.
    if (MapRoot* map = MapRoot::_instance) map->FreetoUpgradeBall10Time(k, worth, price, type);
}

}  // namespace

void UILevelUpgrade::Awake() {
    platform::GameObject* root = gameObject();
    Panel_Select = root->Find("Panel_Select");
    if (!Panel_Select) platform::Log::Error("the level-up panel's template lacks Panel_Select");
    // The button and its face picture sit on the same object, so this path is looked up twice,
    // once for each component.
    ADSButton = Child<platform::Button>(root, "Panel_Select/ADSButton");
    greyADSBtnImage = Child<platform::Image>(root, "Panel_Select/ADSButton");
    greyVedioImage = Child<platform::Image>(root, "Panel_Select/ADSButton/com/Image");
    greyFreeText = Child<platform::Text>(root, "Panel_Select/ADSButton/com/Text");
    diamondButton = Child<platform::Button>(root, "Panel_Select/DiamondButton");
    greyDiamondBtnImage = Child<platform::Image>(root, "Panel_Select/DiamondButton");
    greyDiamondImage = Child<platform::Image>(root, "Panel_Select/DiamondButton/com/Image");
    greyDiamondText = Child<platform::Text>(root, "Panel_Select/DiamondButton/com/Text");
    closeButton = Child<platform::Button>(root, "Panel_Select/CloseButton");
    commonLevelImage = Child<platform::Image>(root, "Panel_Select/CommonImage");
    commonLevelText = Child<platform::Text>(root, "Panel_Select/CommonImage/Text");
    strongerLevelImage = Child<platform::Image>(root, "Panel_Select/StrongerImage");
    strongerLevelText = Child<platform::Text>(root, "Panel_Select/StrongerImage/Text");
    strongthLevelImage = Child<platform::Image>(root, "StrongerLevelUp");
    strongthLevelText = Child<platform::Text>(root, "StrongerLevelUp/Text");
    // The outlines must be read here, before SetGrey first replaces them; read later, the grey
    // could be taken for the normal colour.
    if (greyFreeText) videoOutline_ = greyFreeText->outlineColor;
    if (greyDiamondText) diamondOutline_ = greyDiamondText->outlineColor;
    platform::Ref<UILevelUpgrade> self(this);
    auto on = [self](void (UILevelUpgrade::*fn)()) {
        return [self, fn] {
            if (UILevelUpgrade* me = self.get()) (me->*fn)();
        };
    };
    if (ADSButton) ADSButton->onClick.AddListener(on(&UILevelUpgrade::OnVideoButton));
    if (diamondButton) diamondButton->onClick.AddListener(on(&UILevelUpgrade::OnDiamondButton));
    if (closeButton) closeButton->onClick.AddListener(on(&UILevelUpgrade::OnCloseButton));
}

// Resets both views and stores the offer, so it must run before the buttons can do anything: they
// refuse while shown_ is false.
void UILevelUpgrade::ShowLevelUpgradePanel(int Index, const BigInteger& currentMoney,
                                           const BigInteger& UpgradedMoney,
                                           const BigInteger& nextLevelMoney) {
    shown_ = true;
    // The panel lies over the vehicle list: a finger still holding a buy button stops buying.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler()) {
        s->UnSchedule("TimeCounter");
        s->UnSchedule("OnHoldPoint");
        // Ends a check left from an earlier showing; CheckVedioState below starts a new one.
        s->UnSchedule(kVideoLoop);
    }
    if (Panel_Select) Panel_Select->SetActive(true);
    // Needed for more than looks: while this object is active, resultShown() is true and both
    // offer buttons refuse.
    if (strongthLevelImage) strongthLevelImage->gameObject()->SetActive(false);
    CheckVedioState();
    SetDiamondButton();
    // Sprite names count from 1: Index 0 loads "Car1". Without the atlas the pointer stays null
    // and the three pictures get no sprite.
    std::shared_ptr<platform::Sprite> car;
    if (AtlasTextureManage* atlas = AtlasTextureManage::getInstance())
        car =
            atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(TexturePackPath::WorldCarTexGroup),
                                   "Car" + std::to_string(Index + 1));
    for (platform::Image* picture : {commonLevelImage, strongerLevelImage, strongthLevelImage})
        if (picture) picture->sprite = car;
    SetText(commonLevelText, Dollars(currentMoney));
    SetText(strongerLevelText, Dollars(UpgradedMoney));
    SetText(strongthLevelText, Dollars(UpgradedMoney));
    if (auto* t = Child<platform::Text>(gameObject(), "Panel_Select/Title"))
        SetText(t, Word("UILevelUpgrade_0"));
    if (auto* t = Child<platform::Text>(gameObject(), "Panel_Select/Descript"))
        SetText(t, Word("UILevelUpgrade_1"));
    if (auto* t = Child<platform::Text>(gameObject(), "StrongerLevelUp/Title"))
        SetText(t, Word("UILevelUpgrade_2"));
    // The names run across the meaning here: _nextLevelPrice holds the worth after the upgrade and
    // _nextLevelMoney the price. The buttons pass them to Upgrade as worth and price in that
    // order, so swapping them here would swap them there.
    _nextLevelMoney = nextLevelMoney;
    _nextLevelPrice = UpgradedMoney;
    _UpgradedIndex = Index;
}

// A balance equal to kDiamondPrice is enough; one diamond less greys the button. This runs at each
// showing and after a refused press, not whenever the balance changes.
void UILevelUpgrade::SetDiamondButton() {
    const bool enough = GameDataUtils::_currentDiamond() >= kDiamondPrice;
    if (diamondButton) diamondButton->set_interactable(enough);
    SetGrey(!enough, greyDiamondBtnImage, greyDiamondImage, greyDiamondText, diamondOutline_);
}

// Keeps the video button in step with the SDK: pressable with "FREE" while a video is ready,
// greyed with "Loading" otherwise.
void UILevelUpgrade::CheckVedioState() {
    const bool ready = VideoReady();
    // Materials and outline are touched only when readiness differs from the button's state, not
    // at each look.
    if (ADSButton && ADSButton->interactable() != ready) {
        ADSButton->set_interactable(ready);
        SetGrey(!ready, greyADSBtnImage, greyVedioImage, greyFreeText, videoOutline_);
    }
    SetText(greyFreeText, Word(ready ? "FREE" : "Loading"));
    // Each call plans the next one a second later, so the check goes on until kVideoLoop is
    // unscheduled. Without a scheduler it looks just once.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler())
        s->Schedule(this, &UILevelUpgrade::CheckVedioState, kVideoLoopSeconds, kVideoLoop);
}

void UILevelUpgrade::OnVideoButton() {
    // Stops a press before a showing, after closing or during the result view, so it cannot ask
    // for a second reward.
    if (!shown_ || resultShown()) return;
    MSoundManager::PlaySound("Button", 1);
    SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins;
    if (!sdk) return;
    platform::Ref<UILevelUpgrade> self(this);
    // Shared by the copies of the callback: if the reward is reported twice, the second report
    // finds true and pays nothing.
    auto paid = std::make_shared<bool>(false);
    // The offer is copied now, because the members may describe another vehicle by the time the
    // video ends.
    const int k = _UpgradedIndex;
    const BigInteger worth = _nextLevelPrice, price = _nextLevelMoney;
    sdk->ShowADS(SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [self, paid, k, worth, price] {
        if (*paid) return;
        *paid = true;
        // Paid before the panel is looked at, so the levels arrive even if the player closed it
        // during the video. Only the result view needs the panel to be still shown.
        Upgrade(k, worth, price, 0);
        if (UILevelUpgrade* me = self.get(); me && me->shown_)
            me->HideLevelUpgradePanel(kResultSeconds);
    });
}

void UILevelUpgrade::OnDiamondButton() {
    if (!shown_ || resultShown()) return;
    MSoundManager::PlaySound("Button", 1);
    // The button's state dates from the showing, so the balance is checked again. If it has
    // dropped too low, the button is greyed and nothing is upgraded.
    if (GameDataUtils::_currentDiamond() < kDiamondPrice) {
        SetDiamondButton();
        return;
    }
    Upgrade(_UpgradedIndex, _nextLevelPrice, _nextLevelMoney, 1);
    HideLevelUpgradePanel(kResultSeconds);
}

void UILevelUpgrade::OnCloseButton() {
    MSoundManager::PlaySound("Button", 1);
    if (CommonWorkFlow::LogicScheduler* s = Scheduler()) s->UnSchedule(kVideoLoop);
    // Cleared before closing, which may have to wait for another panel: a video reward arriving
    // meanwhile still pays but no longer brings up the result view.
    shown_ = false;
    CloseWhenOnTop();
}

// The object's own active state is the only record of the result view; if the template lacks it,
// the answer is false.
bool UILevelUpgrade::resultShown() const {
    return strongthLevelImage && strongthLevelImage->gameObject()->activeSelf();
}

// Shows the result for t seconds, then closes. Zero or a negative t changes nothing: neither the
// views nor the panel.
void UILevelUpgrade::HideLevelUpgradePanel(float t) {
    if (t <= 0) return;
    if (strongthLevelImage) strongthLevelImage->gameObject()->SetActive(true);
    if (Panel_Select) Panel_Select->SetActive(false);
    CommonWorkFlow::LogicScheduler* s = Scheduler();
    // Puts the choice view back for the next opening and stops the video check, which has kept
    // running behind the result.
    auto done = [](UILevelUpgrade& me) {
        if (me.strongthLevelImage) me.strongthLevelImage->gameObject()->SetActive(false);
        if (me.Panel_Select) me.Panel_Select->SetActive(true);
        if (CommonWorkFlow::LogicScheduler* sc = Scheduler()) sc->UnSchedule(kVideoLoop);
        me.shown_ = false;
        me.CloseWhenOnTop();
    };
    // Without a scheduler the closing steps run at once, so the panel does not stay stuck on the
    // result view.
    if (s)
        s->Schedule(this, done, t, "");
    else
        done(*this);
}

// Closes this panel once it is the one on top: a panel opened over it meanwhile goes first.
void UILevelUpgrade::CloseWhenOnTop() {
    // Ends the chain of retries when the panel has already gone down some other way; otherwise a
    // late retry could act on a panel no longer open.
    if (!gameObject()->activeInHierarchy()) return;
    if (IsCurrentPanel()) {
        if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
        return;
    }
    // Another panel is current, so this looks again in 0.2 s and repeats until this one is current
    // or inactive.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler())
        s->Schedule(this, &UILevelUpgrade::CloseWhenOnTop, kCloseRetrySeconds, "");
}

// Escape does nothing while another panel is the current one.
void UILevelUpgrade::OnDismiss() {
    if (!IsCurrentPanel()) return;
    // The result view closes by itself; the choice is left as the close button leaves it.
    if (resultShown()) return;
    OnCloseButton();
}
