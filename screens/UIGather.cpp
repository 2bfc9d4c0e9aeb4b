/*
 * Shows an amount of money and pays it out, either once from a plain button or multiplied after a
 * rewarded video. OnShow and OnShowFastCash each make a new GatherOffer holding the amount, the
 * mode and what has been paid so far; the buttons, the video callback and the quit lead to Pay,
 * which books just the part still owed. _money serves the buttons as a quick test and is zero once
 * the shown offer is settled. After paying, ResetUI closes the panel with a short delay. Awake
 * must come first, since it records the look that OnShow restores.
 */
#include "screens/UIGather.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "anim/Animation.h"
#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "data/AmountText.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "data/WaitingIncome.h"
#include "factory/CircleGuidanceController.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/ImageGrey.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using CommonWorkFlow::CommonFlowEventMonitor;
using platform::BigInteger;

namespace {

// One key names the poll, so the showing methods, ResetUI and CloseWithoutPaying can cancel it
// without a handle.
constexpr const char* kAdsPollKey = "loopCheckAdsShowState";
constexpr float kAdsPollSeconds = 0.1f;
constexpr float kCloseDelaySeconds = 0.1f;
constexpr float kCountSeconds = 1.0f;
constexpr const char* kPanelPath = "Panel_Gather";
constexpr platform::Color kGreyOutline(0.22f, 0.22f, 0.24f, 0.9f);

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

void Design(const std::string& key, const std::vector<std::string>& args = {}) {
    SDKSupervisorDemo::GADesignEvent(key, args);
}

void Send(const char* name, CommonWorkFlow::CEventObj* payload) {
    CommonFlowEventMonitor::DisPatchEvent(name, payload);
}

void ButtonSound() {
    MSoundManager::PlaySound("Button", 1);
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

void AddExperience(const BigInteger& amount) {
    if (GameController* gc = GameController::_instance) gc->AddCurrentExpUnit(amount);
}

void CloseCurrentPanel() {
    if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
}

void SetActive(platform::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

void SetText(platform::Text* t, std::string s) {
    if (t) t->set_text(std::move(s));
}

void Play(platform::Animation* a) {
    if (a) a->Play();
}

// Logs and returns null when the object or its component is missing, so Awake can go on with the
// remaining widgets; the helpers above accept null for the same reason.
template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c)
        platform::Log::Error("the gather panel's template lacks \"" + path + "\" (" + root->Path() +
                             ")");
    return c;
}

// Does nothing for a transform that is not a RectTransform; Anchored reads the same case as the
// origin.
void SetAnchored(platform::Component* c, platform::Vec2 at) {
    if (!c) return;
    if (auto* rt = dynamic_cast<platform::RectTransform*>(c->transform()))
        rt->set_anchoredPosition(at);
}

platform::Vec2 Anchored(platform::Component* c) {
    auto* rt = c ? dynamic_cast<platform::RectTransform*>(c->transform()) : nullptr;
    return rt ? rt->anchoredPosition() : platform::Vec2{};
}

}  // namespace

// A true result also proves that GameController::_instance and its map root are not null. OnShow
// and ResetUI rely on this when they use them without a test of their own.
bool UIGather::AtTutorialGatherStep() {
    GameController* gc = GameController::_instance;
    MapRoot* map = gc ? gc->_mapRoot() : nullptr;
    return map && map->guidancethreePoint && GameDataUtils::IsinGuidance;
}

CommonWorkFlow::LogicScheduler* UIGather::Scheduler() const {
    GameController* gc = GameController::_instance;
    return gc ? &gc->mLogicScheduler() : nullptr;
}

// ---- Creation ---------------------------------------------------------------------------

void UIGather::Awake() {
    platform::GameObject* root = gameObject();
    const std::string panel = std::string(kPanelPath) + "/";
    _mGather = Child<platform::Button>(root, panel + "Button_Gather");
    _mGatherAnim = Child<platform::Animation>(root, panel + "Button_Gather");
    _mGatherDouble = Child<platform::Button>(root, panel + "Button_Double");
    _mGatherDoubleAnim = Child<platform::Animation>(root, panel + "Button_Double");
    _mGatherFastOnly = Child<platform::Button>(root, panel + "Button_GatherFastOnly");
    _mGatherFastOnlyAnim = Child<platform::Animation>(root, panel + "Button_GatherFastOnly");
    _mGatherText = Child<platform::Text>(root, panel + "Button_Gather/com/Text");
    _mGatherDoubleText = Child<platform::Text>(root, panel + "Button_Double/com/Text");
    _mGatherFastOnlyText = Child<platform::Text>(root, panel + "Button_GatherFastOnly/com/Text");
    adsImage = Child<platform::Image>(root, panel + "Button_Double/com/Image");
    _mtopLabel = Child<platform::Text>(root, panel + "Text");
    _mGlodLabel = Child<platform::Text>(root, panel + "Money");
    doubleFace_ = Child<platform::Image>(root, panel + "Button_Double");

    // The template's look and positions are recorded here, before the grey material goes on at the
    // end of Awake. OnShow, EnableDoubleButton and LayOutVideoCaption go back to these values.
    if (doubleFace_) normalSprite = doubleFace_->sprite;
    if (adsImage) normalColor = adsImage->color;
    if (_mGlodLabel) _mGlodLabelNormalColor = _mGlodLabel->color;
    if (_mGatherDoubleText) captionOutline_ = _mGatherDoubleText->outlineColor;
    iconPos_ = Anchored(adsImage);
    captionPos_ = Anchored(_mGatherDoubleText);
    cEvent = CommonWorkFlow::CEventObj();

    if (_mGather) _mGather->onClick.AddListener([this] { OnGather(); });
    if (_mGatherDouble) _mGatherDouble->onClick.AddListener([this] { OnDoubleGather(); });
    if (_mGatherFastOnly) _mGatherFastOnly->onClick.AddListener([this] { OnGatherFastOnly(); });
    ImageGrey::OnImageGrey(doubleFace_);
}

void UIGather::OnEnter() {
    BaseView::OnEnter();
    GameDataUtils::isInOfflinePanel = true;
    // The panel pops up when it appears, not when a panel above it (the tutorial's mask)
    // closes and it becomes the current one again.
    if (!shown_)
        if (platform::GameObject* panel = gameObject()->Find(kPanelPath))
            if (auto* pop = panel->GetComponent<platform::Animation>()) pop->Play();
    shown_ = true;
}

void UIGather::OnExit() {
    BaseView::OnExit();
    GameDataUtils::isInOfflinePanel = false;
    // From here on Pay treats the panel as gone and leaves its display alone, and OnDismiss and
    // OnQuitWhileOpen do nothing. The next OnEnter plays the pop-up again.
    shown_ = false;
}

// ---- Showing ----------------------------------------------------------------------------

void UIGather::OnShow(const BigInteger& money, bool isCollect, bool fromWaitingIncome) {
    if (doubleFace_) doubleFace_->sprite = normalSprite;
    if (adsImage) adsImage->color = normalColor;
    if (_mGatherDoubleText) {
        _mGatherDoubleText->color = normalColor;
        _mGatherDoubleText->transform()->set_localScale({1, 1, 1});
    }
    if (_mGlodLabel) _mGlodLabel->color = _mGlodLabelNormalColor;

    SetActive(_mGather, true);
    SetActive(_mGatherDouble, true);
    SetActive(_mGatherFastOnly, false);
    SetText(_mGatherText, Word("Gather"));

    // Set before EnableDoubleButton can run, because its caption depends on this: 2X for a
    // collection, 5X for offline income.
    _isCollect = isCollect;
    if (_isCollect) {
        if (!GameDataUtils::IsinGuidance) Design("Gather_Appear");
    } else {
        Design("OffLine_Appear");
    }
    SetText(_mtopLabel, Word(_isCollect ? "UIGather_0" : "UIGather_1"));

    GatherNumAnimation(money, 1);
    _money = money;
    // A new object each time, not a change to the old one: a video still running holds the earlier
    // offer and settles that, while the panel goes on with this one. The waiting-income mark is
    // set just for a collection, so offline income cannot reduce what waits.
    offer_ = std::make_shared<GatherOffer>(
        GatherOffer{money, isCollect ? GatherMode::Collect : GatherMode::Offline,
                    isCollect && fromWaitingIncome});

    LayOutVideoCaption();
    if (VideoReady()) {
        EnableDoubleButton();
    } else {
        DisableDoubleButton();
        // Drops a poll left by an earlier showing before the call below looks once more and, if
        // there is still no video, books its own.
        if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
        loopCheckAdsShowState();
    }

    // The tutorial points at the gather button; its tap closes the mask over the panel.
    if (AtTutorialGatherStep() && _mGather) {
        if (CircleGuidanceController* mask = GameController::_instance->OpenGuidanceUICtrl(
                _mGather->GetComponent<platform::Image>())) {
            // The amount stands above the button: the sentence goes under the finger.
            mask->SetCaption(Word("Guide_Gather"), true);
            mask->hasClick = [] {
                Design("Guide_Gather2");
                if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->FBDataTrutorial(1);
                CloseCurrentPanel();
            };
        }
    }
}

// This showing has no video button, so the poll is cancelled and the other two buttons are hidden.
// The mode lives in the offer alone: _isCollect keeps its old value here, and Pay goes by
// offer->mode.
void UIGather::OnShowFastCash(const BigInteger& money) {
    SetActive(_mGather, false);
    SetActive(_mGatherDouble, false);
    SetActive(_mGatherFastOnly, true);
    if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
    if (_mGlodLabel) _mGlodLabel->color = _mGlodLabelNormalColor;
    _money = money;
    offer_ = std::make_shared<GatherOffer>(GatherOffer{money, GatherMode::FastCash});
    SetText(_mtopLabel, Word("UIGather_0"));
    // A count still running from OnShow would write over the amount set next.
    StopNumberAnimation();
    SetText(_mGlodLabel, MoneyText(money));
    SetText(_mGatherFastOnlyText, Word("Done!"));
}

void UIGather::LayOutVideoCaption() {
    // Right-to-left readers meet the caption first, so the icon goes to its right.
    bool mirrored = GameDataUtils::CurrentLanguage == "AR";
    // Computed from the recorded template positions, not from the current ones, so a second
    // showing does not flip the layout back: an icon recorded at x = -60 goes to 60 each time in
    // the mirrored case.
    SetAnchored(adsImage, {mirrored ? -iconPos_.x : iconPos_.x, iconPos_.y});
    SetAnchored(_mGatherDoubleText, {mirrored ? -captionPos_.x : captionPos_.x, captionPos_.y});
}

// ---- The video offer --------------------------------------------------------------------

void UIGather::EnableDoubleButton() {
    if (_mGatherDouble) _mGatherDouble->set_interactable(true);
    if (doubleFace_) doubleFace_->material.reset();
    if (adsImage) adsImage->material.reset();
    if (_mGatherDoubleText) {
        _mGatherDoubleText->material.reset();
        // The outline is a separate setting from the material, so clearing the grey material does
        // not bring it back.
        _mGatherDoubleText->outlineColor = captionOutline_;
    }
    SetText(_mGatherDoubleText, Word("Watch") + (_isCollect ? " 2X" : " 5X"));
}

void UIGather::DisableDoubleButton() {
    if (_mGatherDouble) _mGatherDouble->set_interactable(false);
    SetText(_mGatherDoubleText, Word("Loading..."));
    ImageGrey::OnTextGrey(_mGatherDoubleText);
    // The grey material greys the letters only; a coloured outline would tint them.
    if (_mGatherDoubleText) _mGatherDoubleText->outlineColor = kGreyOutline;
    ImageGrey::OnImageGrey(adsImage);
    ImageGrey::OnImageGrey(doubleFace_);
}

// Stops at the first ready video simply by not booking another run, so the poll does not grey the
// button again afterwards.
void UIGather::loopCheckAdsShowState() {
    if (VideoReady()) {
        EnableDoubleButton();
        return;
    }
    if (auto* s = Scheduler())
        s->Schedule(this, &UIGather::loopCheckAdsShowState, kAdsPollSeconds, kAdsPollKey);
}

// ---- The number animation ---------------------------------------------------------------

void UIGather::StopNumberAnimation() {
    // The tween is held weakly, so the lock fails once it no longer exists and this can be called
    // whether or not a count is running.
    if (auto t = numberTween_.lock()) t->Kill();
    numberTween_.reset();
}

// Uses as many decimals as the final text, so the number keeps its form while it grows: with one
// decimal and the unit "aa", 3.14159 reads "3.1aa" after the money sign. If the conversion fails,
// the number becomes "0".
std::string UIGather::CountedText(float value) const {
    char buf[64];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, countDecimals_);
    std::string number = ec == std::errc() ? std::string(buf, end) : std::string("0");
    return kMoneySign + number + endUnit;
}

void UIGather::GatherNumAnimation(const BigInteger& money, int decimalPlace) {
    StopNumberAnimation();
    // Counted up in the notation of every other screen, ending on the very same text.
    const std::string amount = GameDataUtils::getUnitOnePointString(money, decimalPlace);
    // The complete final text is stored apart from its pieces, for the end of the count and for
    // amounts that cannot be counted.
    moneyNum = kMoneySign + amount;
    // The unit may be several letters ("aa") or none at all.
    AmountText parts = AmountText::Split(amount);
    endNum = parts.number;
    endUnit = parts.unit;
    // For "12.5aa" the number is "12.5" and its point is at index 2 of 4 characters, so 4 - 2 - 1
    // = 1 decimal, and the label counts from "0.0aa" to "12.5aa". Without a point there are no
    // decimals.
    const std::size_t point = endNum.find('.');
    countDecimals_ = point == std::string::npos ? 0 : static_cast<int>(endNum.size() - point - 1);
    float target = 0;
    auto [ptr, ec] = std::from_chars(endNum.data(), endNum.data() + endNum.size(), target);
    // The whole text has to parse, not just its beginning: for "12x" the parser would report 12
    // and stop before the end, and the count would run to a wrong amount.
    if (ec != std::errc() || ptr != endNum.data() + endNum.size()) {
        // Digits beyond the unit list cannot be counted up; they are shown as they are.
        SetText(_mGlodLabel, moneyNum);
        return;
    }
    startNum = 0;
    // Puts the zero on the label at once, so the amount of the last showing is not left there
    // until the tween's first step.
    SetText(_mGlodLabel, CountedText(startNum));
    auto tween = platform::Tweening::To([this] { return startNum; },
                                        [this](float v) {
                                            startNum = v;
                                            SetText(_mGlodLabel, CountedText(v));
                                        },
                                        target, kCountSeconds);
    tween->SetTarget(this);
    platform::Ref<UIGather> self(this);
    // The counted float is an approximation, so the last text comes from the stored string instead
    // of the counted value.
    tween->OnComplete([self] {
        if (UIGather* me = self.get()) SetText(me->_mGlodLabel, me->moneyNum);
    });
    numberTween_ = tween;
}

// ---- The buttons ------------------------------------------------------------------------

void UIGather::OnGather() {
    ButtonSound();
    bool notNewPlayer = SDKSupervisorDemo::CaculateUnluck() > 2;
    if (_isCollect) {
        if (!GameDataUtils::IsinGuidance) Design("Gather_x1Click");
        if (notNewPlayer) Design("Gather_notNewPlayer_x1Click");
    } else {
        Design("OffLine_x1Click");
        if (notNewPlayer) Design("OffLine_notNewPlayer_x1Click");
    }
    Play(_mGatherAnim);
    Gather();
}

void UIGather::OnDoubleGather() {
    // Pay sets _money to zero, so a press in the short time before the panel closes asks for no
    // video.
    if (_money.IsZero() || !offer_) return;
    ButtonSound();
    Play(_mGatherDoubleAnim);
    const bool collect = _isCollect;
    Design(collect ? "Gather_x2Click" : "OffLine_x5Click");
    if (!SDKSupervisorDemo::_ins) return;
    platform::Ref<UIGather> self(this);
    // The callback shares ownership of this offer, so it stays alive and keeps its record of
    // payments even when another OnShow replaces offer_ while the video runs.
    std::shared_ptr<GatherOffer> offer = offer_;
    // Remembered for videoPending.
    videoOffer_ = offer;
    // The offer pressed decides what the reward pays, whatever the panel shows by then.
    SDKSupervisorDemo::_ins->ShowADS(SDKSupervisorDemo::kRewardedVideo,
                                     collect ? kCollectVideoPlace : kOfflineVideoPlace,
                                     [self, offer] {
                                         if (UIGather* me = self.get()) me->OnVideoReward(offer);
                                     });
}

// The mode is read from the offer, because _isCollect may already describe a later showing. A
// second reward for the same offer pays nothing, since Pay then finds nothing due.
void UIGather::OnVideoReward(const std::shared_ptr<GatherOffer>& offer) {
    const bool collect = offer->mode == GatherMode::Collect;
    Pay(offer, collect ? kCollectVideoFactor : kOfflineVideoFactor);
    Design(collect ? "Gather_x2Click_Ads" : "OffLine_x5Click_Ads", {"2"});
}

// True while a video is playing that was asked for by the offer now on the panel. Once a new
// showing replaces offer_ the comparison fails, even if the older offer's video is still on.
bool UIGather::videoPending() const {
    auto video = videoOffer_.lock();
    return video && video == offer_ && SDKSupervisorDemo::_ins &&
           SDKSupervisorDemo::_ins->ADSPlaying();
}

void UIGather::OnGatherFastOnly() {
    if (_money.IsZero()) return;
    ButtonSound();
    Play(_mGatherFastOnlyAnim);
    Gather();
}

void UIGather::Gather() {
    if (_money.IsZero()) return;
    // A panel shown without going through OnShow (a bare template in tests) still pays.
    if (!offer_)
        offer_ = std::make_shared<GatherOffer>(
            GatherOffer{_money, _isCollect ? GatherMode::Collect : GatherMode::Offline});
    Pay(offer_, 1);
}

// Raises the total paid for an offer to factor times its amount and returns whether that added
// money. With an amount of 100, a plain gather pays 100; a reward with factor 2 arriving
// afterwards owes 200 - 100 = 100 more. In the other order the plain gather would owe 100 - 200 =
// -100 and pays nothing.
bool UIGather::Pay(const std::shared_ptr<GatherOffer>& offer, int factor) {
    BigInteger due = offer->amount * BigInteger(factor) - offer->paid;
    if (due <= BigInteger(0)) return false;
    // Has to be read before paid grows on the next line; afterwards a first payment could not be
    // told from a later one.
    const bool first = offer->paid.IsZero();
    offer->paid += due;
    GameDataUtils::_currentMoney += due;
    // Takes the base amount, not what is due: a doubled 100 removes 100 from the waiting income
    // while the cash rises by 200. A later top-up for the same offer takes nothing more.
    if (first && offer->fromWaitingIncome) WaitingIncome::Take(offer->amount);
    // Experience grows with the money paid, multiplied or not, so a top-up adds its share as well.
    // The claim is reported once, with the base amount.
    if (offer->mode == GatherMode::Offline) {
        AddExperience(due);
        if (first && GameController::_instance)
            GameController::_instance->OfflineIncomeClaimed(offer->amount);
    }
    cEvent._Money = due;
    // True when a later showing has replaced this offer or the panel has left. _money and the
    // closing then belong to something else, so this branch returns without touching them.
    if (offer != offer_ || !shown_) {
        // The panel has moved on: the cash and the coins still show what came in.
        Send("UpdateTextMoney", &cEvent);
        cEvent.GatherTypeAnim = 0;
        Send("ShowCoinAnimation", &cEvent);
        return true;
    }
    // Cleared before the delayed close is booked, so a press or a dismissal during the delay finds
    // nothing to pay.
    _money = BigInteger(0);
    Send(offer->mode == GatherMode::Collect ? "GatherMoney" : "UpdateTextMoney", &cEvent);
    ResetUI();
    return true;
}

// Called by Pay after a payment on the shown panel. cEvent must still carry the _Money that Pay
// stored, because the same object is sent again with the coin animation.
void UIGather::ResetUI() {
    cEvent.GatherTypeAnim = 0;
    Send("ShowCoinAnimation", &cEvent);
    auto* s = Scheduler();
    if (s) s->UnSchedule(kAdsPollKey);
    // The tutorial test is made when the close runs, not when the payment is made. In the tutorial
    // two panels are closed, this one and then the mask under it. New offline income is offered
    // last, so that neither close can hit a panel opened for it.
    auto close = [](UIGather&) {
        // The tutorial ends with its gather; its first mask still lies beneath this panel.
        if (AtTutorialGatherStep()) {
            GameController::_instance->_mapRoot()->EndOftheGuidance();
            CloseCurrentPanel();
        }
        CloseCurrentPanel();
        // Offline income that came in while this panel was showing is offered now.
        if (GameController* gc = GameController::_instance) gc->OfferOfflineIncome();
    };
    // Without a scheduler there is nothing to run the delayed close, so it runs on the spot and
    // the panel is not left open.
    if (s)
        s->Schedule(this, close, kCloseDelaySeconds, "");
    else
        close(*this);
    if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->RemoveADS(SDKSupervisorDemo::kBannerSlot);
}

// ---- Leaving without a choice -----------------------------------------------------------

void UIGather::CloseWithoutPaying() {
    if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
    // Blocks a later press or a second dismissal. The offer's paid stays zero and
    // WaitingIncome::Take is not called, so income that was waiting goes on waiting in full.
    _money = BigInteger(0);
    if (IsCurrentPanel()) CloseCurrentPanel();
    // The main screen's collect button waits for the end of its collection.
    Send("GatherMoney", nullptr);
    if (GameController* gc = GameController::_instance) gc->OfferOfflineIncome();
}

void UIGather::OnDismiss() {
    if (!shown_) return;
    // Paid already: the panel is about to close by itself.
    if (!offer_ || !offer_->paid.IsZero() || _money.IsZero()) return;
    // A collection may be left unpaid, but offline income and fast cash are paid at factor 1,
    // exactly as if their plain button had been pressed, so that leaving the panel does not lose
    // them.
    switch (offer_->mode) {
        case GatherMode::Collect:
            CloseWithoutPaying();
            break;
        case GatherMode::Offline:
            OnGather();
            break;
        case GatherMode::FastCash:
            OnGatherFastOnly();
            break;
    }
}

// Does not wait for a video that was asked for: an unpaid offline or fast-cash offer is paid once
// at factor 1. An offer with any payment on it is skipped, so a quit during the closing delay does
// not pay again.
void UIGather::OnQuitWhileOpen() {
    if (!shown_ || !offer_ || !offer_->paid.IsZero()) return;
    // Waiting income is saved where it waits; the rest is paid before the quit's save.
    if (offer_->mode != GatherMode::Collect) Pay(offer_, 1);
}
