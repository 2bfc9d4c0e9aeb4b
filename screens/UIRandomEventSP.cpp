/*
 * Shows one special-buff offer and pays it out at most once. InitRandomEventSP stores the offer in
 * a shared record and dresses the button. GatherButtonClick then either grants a free offer at
 * once or asks for a video whose callback grants it later. Both ways end in Grant, where the
 * record's granted flag stops a second payment. While the offer costs a video, a poll that
 * reschedules itself keeps the button in step with the host. Awake has to come before
 * InitRandomEventSP, because it finds the widgets and notes where the caption normally sits.
 */
#include "screens/UIRandomEventSP.h"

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
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/HexColor.h"
#include "presentation/ImageGrey.h"
#include "screens/EnumUtils.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr const char* kPanelPath = "Panel_Luck/";
// Scheduling and cancelling must use this same key, or the poll would go on after the panel has
// closed.
constexpr const char* kAdsPollKey = "loopCheckAdsShowStateSP";
constexpr float kPollSeconds = 0.1f;

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

void Design(const std::string& key, const std::vector<std::string>& args = {}) {
    SDKSupervisorDemo::GADesignEvent(key, args);
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

void SetText(platform::Text* t, std::string s) {
    if (t) t->set_text(std::move(s));
}

// Does nothing for a null component or one whose transform is not a RectTransform.
void SetAnchored(platform::Component* c, platform::Vec2 at) {
    if (auto* rt = c ? dynamic_cast<platform::RectTransform*>(c->transform()) : nullptr)
        rt->set_anchoredPosition(at);
}

// A missing child is logged and comes back as null, so the panel still opens and the code using
// the pointer has to check it.
template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c) platform::Log::Error("the special-event panel's template lacks \"" + path + "\"");
    return c;
}

// CloseCurrentPanel takes no panel argument, so the check on top position keeps it from closing a
// different one. The banner is removed in either case, even with a null panel.
void CloseIfOnTop(UIRandomEventSP* panel) {
    if (panel && panel->IsCurrentPanel())
        if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
    if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->RemoveADS(SDKSupervisorDemo::kBannerSlot);
}

}  // namespace

// Null while there is no GameController; callers then skip scheduling.
CommonWorkFlow::LogicScheduler* UIRandomEventSP::Scheduler() const {
    GameController* gc = GameController::_instance;
    return gc ? &gc->mLogicScheduler() : nullptr;
}

// Reads the shared randomIndex at the moment of the call: index 1 gives "4". Code that reports
// later has to keep the string, as GatherButtonClick does.
std::string UIRandomEventSP::EventNumber() {
    return std::to_string(GameDataUtils::randomIndex + 3);
}

// ---- Creation ---------------------------------------------------------------------------

void UIRandomEventSP::Awake() {
    platform::GameObject* root = gameObject();
    const std::string p = kPanelPath;
    gatherButton = Child<platform::Button>(root, p + "Button");
    btnText = Child<platform::Text>(root, p + "Button/com/Text");
    if (auto* icon = Child<platform::Image>(root, p + "Button/com/Image"))
        adsImage = icon->gameObject();
    closeButton = Child<platform::Button>(root, p + "CloseButton");
    buffImage = Child<platform::Image>(root, p + "BuffImage");
    contentText = Child<platform::Text>(root, p + "ContentText");
    titleText = Child<platform::Text>(root, p + "Title");
    // Read once, before a free offer can move the caption to the centre; a later video offer puts
    // it back here.
    if (auto* rt = btnText ? dynamic_cast<platform::RectTransform*>(btnText->transform()) : nullptr)
        originBtnTextVec2 = rt->anchoredPosition();
    if (gatherButton) gatherButton->onClick.AddListener([this] { GatherButtonClick(); });
    if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
}

// The card's animation plays only on the first entry after an exit; entering again while shown_ is
// set does not replay it.
void UIRandomEventSP::OnEnter() {
    BaseView::OnEnter();
    if (!shown_)
        if (platform::GameObject* card = gameObject()->Find("Panel_Luck"))
            if (auto* pop = card->GetComponent<platform::Animation>()) pop->Play();
    shown_ = true;
}

void UIRandomEventSP::OnExit() {
    BaseView::OnExit();
    shown_ = false;
    // The poll asks for its own next run, so it has to be stopped here or it would continue for a
    // closed panel.
    if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
}

// ---- Showing ----------------------------------------------------------------------------

void UIRandomEventSP::InitRandomEventSP(const RandomContentText& text,
                                        const std::shared_ptr<platform::Sprite>& buffSprite,
                                        bool isNewPlayer) {
    _isNewPlayer = isNewPlayer;
    randomEventSPText = text;
    // Each showing gets a new record. A video still running for an earlier offer holds the old
    // one, so its reward can neither mark nor close this offer.
    offer_ = std::make_shared<SpecialBuffOffer>(SpecialBuffOffer{text});
    Design("RandomBuff" + EventNumber() + "_win_Appear");
    if (buffImage) buffImage->sprite = buffSprite;
    SetText(contentText, Word(text.LebelText));
    SetText(titleText, Word(text.Lebel));
    if (closeButton) closeButton->set_interactable(true);
    // Stops a poll left from an earlier video offer, which would otherwise grey the button of a
    // free one.
    if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
    // Green for a free offer, red for one that costs a video, as on every reward panel.
    if (auto* face =
            gatherButton ? gatherButton->gameObject()->GetComponent<platform::Image>() : nullptr)
        if (AtlasTextureManage* atlas = AtlasTextureManage::getInstance())
            face->sprite =
                atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(TexturePackPath::UIMain),
                                       isNewPlayer ? "Button_green" : "Button_red");
    // Has to be set before SetVideoButton, which copies it to the caption.
    captionOutline_ = HexColor::HexToColor(isNewPlayer ? "1E5A12FF" : "6E0E12FF");
    if (isNewPlayer) {
        if (adsImage) adsImage->SetActive(false);
        SetAnchored(btnText, {0, 0});
        // A free offer does not depend on the host, so the button is enabled outright; this also
        // clears grey left by an earlier offer.
        SetVideoButton(true);
        SetText(btnText, Word("Free"));
    } else {
        if (adsImage) adsImage->SetActive(true);
        SetAnchored(btnText, originBtnTextVec2);
        // The first run is made directly, so the button looks right at once instead of after the
        // first interval.
        loopCheckAdsShowStateSP();
    }
}

void UIRandomEventSP::SetVideoButton(bool ready) {
    if (gatherButton) {
        gatherButton->set_interactable(ready);
        for (auto* img : gatherButton->gameObject()->GetComponentsInChildren<platform::Image>(true))
            if (ready)
                img->material.reset();
            else
                ImageGrey::OnImageGrey(img);
    }
    if (btnText) {
        if (ready)
            btnText->material.reset();
        else
            ImageGrey::OnTextGrey(btnText);
        // The grey material greys the letters only; a coloured outline would tint them.
        btnText->outlineColor =
            ready ? captionOutline_ : platform::Color(0.22f, 0.22f, 0.24f, 0.9f);
    }
    // A free offer keeps the "Free" caption that InitRandomEventSP writes.
    if (!_isNewPlayer) SetText(btnText, Word(ready ? "Watch" : "Loading..."));
}

void UIRandomEventSP::loopCheckAdsShowStateSP() {
    // Asking for the video makes the host's one ready video taken: the button greys until the
    // next is ready, so the video cannot be asked for twice.
    SetVideoButton(VideoReady());
    // Each run requests the next one 0.1 s later, until UnSchedule is called with the same key.
    if (auto* s = Scheduler())
        s->Schedule(this, &UIRandomEventSP::loopCheckAdsShowStateSP, kPollSeconds, kAdsPollKey);
}

// ---- Choices ----------------------------------------------------------------------------

void UIRandomEventSP::Grant(const std::shared_ptr<SpecialBuffOffer>& offer,
                            UIRandomEventSP* panel) {
    if (offer->granted) return;
    // Set before the buff is added, so a second call with the same record returns at the check
    // above.
    offer->granted = true;
    MapRoot* map = MapRoot::_instance;
    if (map) map->AddDefineBuff(offer->text.StrID);
    // Only the showing that asked for it closes; a later offer stays.
    if (panel && panel->offer_ == offer) CloseIfOnTop(panel);
    if (map) map->DispatchBuff();
}

void UIRandomEventSP::GatherButtonClick() {
    // Ignores clicks before an offer is set and after it has been granted or given back.
    if (!offer_ || offer_->granted) return;
    MSoundManager::PlaySound("Button", 1);
    // The callback needs its own hold on the record, since offer_ may point to a newer offer by
    // the time the reward arrives.
    std::shared_ptr<SpecialBuffOffer> offer = offer_;
    if (_isNewPlayer) {
        Grant(offer, this);
        return;
    }
    // Taken now because randomIndex may have changed when the reward comes; click and reward are
    // then reported under one number.
    const std::string n = EventNumber();
    Design("RandomBuff" + n + "_win_Click");
    SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins;
    if (!sdk) return;
    platform::Ref<UIRandomEventSP> self(this);
    sdk->ShowADS(SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [self, offer, n] {
        if (offer->granted) return;
        Design("RandomBuff" + n + "_Ads", {"2"});
        // Grant accepts a null panel: the buff is still added, and only the closing is left out.
        Grant(offer, self.get());
    });
    // Greys the button right away instead of waiting for the next poll, which then follows the
    // host again.
    SetVideoButton(false);
}

// Declines the offer without giving a free one back, unlike OnDismiss. The record stays ungranted,
// so a video already asked for can still pay out after the close.
void UIRandomEventSP::OnCloseButtonClick() {
    MSoundManager::PlaySound("Button", 1);
    Design("RandomBuff" + EventNumber() + "_win_Close");
    if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
    CloseIfOnTop(this);
}

// ---- Leaving without a choice -----------------------------------------------------------

void UIRandomEventSP::GiveBackFreeOffer() {
    if (!_isNewPlayer || !offer_ || offer_->granted) return;
    // Never goes below zero: 2 becomes 1, and 0 stays 0.
    if (GameDataUtils::randomFreetime > 0) --GameDataUtils::randomFreetime;
    // Given back once: the quit after an Escape finds nothing more to return.
    offer_->granted = true;
}

void UIRandomEventSP::OnDismiss() {
    // Acts only while the panel is shown and on top, so a dismissal meant for a panel above it
    // changes nothing here.
    if (!shown_ || !IsCurrentPanel()) return;
    MSoundManager::PlaySound("Button", 1);
    Design("RandomBuff" + EventNumber() + "_win_Close");
    GiveBackFreeOffer();
    CloseIfOnTop(this);
}

// Unlike OnDismiss, this does not ask whether the panel is on top: a free offer lying under
// another panel is given back too. Nothing is closed.
void UIRandomEventSP::OnQuitWhileOpen() {
    if (!shown_) return;
    GiveBackFreeOffer();
}
