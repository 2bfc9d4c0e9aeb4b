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

template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c)
        platform::Log::Error("the gather panel's template lacks \"" + path + "\" (" + root->Path() +
                             ")");
    return c;
}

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
    shown_ = false;
}

// ---- Showing ----------------------------------------------------------------------------

void UIGather::OnShow(const BigInteger& money, bool isCollect) {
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

    _isCollect = isCollect;
    if (_isCollect) {
        if (!GameDataUtils::IsinGuidance) Design("Gather_Appear");
    } else {
        Design("OffLine_Appear");
    }
    SetText(_mtopLabel, Word(_isCollect ? "UIGather_0" : "UIGather_1"));

    GatherNumAnimation(money, 1);
    _money = money;

    LayOutVideoCaption();
    if (VideoReady()) {
        EnableDoubleButton();
    } else {
        DisableDoubleButton();
        if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
        loopCheckAdsShowState();
    }

    // The tutorial points at the gather button; its tap closes the mask over the panel.
    if (AtTutorialGatherStep() && _mGather) {
        if (CircleGuidanceController* mask = GameController::_instance->OpenGuidanceUICtrl(
                _mGather->GetComponent<platform::Image>())) {
            mask->hasClick = [] {
                Design("Guide_Gather2");
                if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->FBDataTrutorial(1);
                CloseCurrentPanel();
            };
        }
    }
}

void UIGather::OnShowFastCash(const BigInteger& money) {
    SetActive(_mGather, false);
    SetActive(_mGatherDouble, false);
    SetActive(_mGatherFastOnly, true);
    if (auto* s = Scheduler()) s->UnSchedule(kAdsPollKey);
    if (_mGlodLabel) _mGlodLabel->color = _mGlodLabelNormalColor;
    _money = money;
    SetText(_mtopLabel, Word("UIGather_0"));
    StopNumberAnimation();
    SetText(_mGlodLabel, GameDataUtils::getUnitOnePointString(money, 1));
    SetText(_mGatherFastOnlyText, Word("Done!"));
}

void UIGather::LayOutVideoCaption() {
    // Right-to-left readers meet the caption first, so the icon goes to its right.
    bool mirrored = GameDataUtils::CurrentLanguage == "AR";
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

void UIGather::loopCheckAdsShowState() {
    if (VideoReady()) {
        EnableDoubleButton();
        return;
    }
    auto* s = Scheduler();
    if (!s) return;
    platform::Ref<UIGather> self(this);
    s->Schedule(
        [self] {
            if (UIGather* me = self.get()) me->loopCheckAdsShowState();
        },
        kAdsPollSeconds, kAdsPollKey);
}

// ---- The number animation ---------------------------------------------------------------

void UIGather::StopNumberAnimation() {
    if (auto t = numberTween_.lock()) t->Kill();
    numberTween_.reset();
}

std::string UIGather::CountedText(float value) const {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
    std::string number = ec == std::errc() ? std::string(buf, end) : std::string("0.0");
    return number + endUnit;
}

void UIGather::GatherNumAnimation(const BigInteger& money, int decimalPlace) {
    StopNumberAnimation();
    moneyNum = GameDataUtils::getUnitOnePointString(money, decimalPlace);
    // The unit may be several letters ("aa") or none at all.
    AmountText parts = AmountText::Split(moneyNum);
    endNum = parts.number;
    endUnit = parts.unit;
    float target = 0;
    auto [ptr, ec] = std::from_chars(endNum.data(), endNum.data() + endNum.size(), target);
    if (ec != std::errc() || ptr != endNum.data() + endNum.size()) {
        // Digits beyond the unit list cannot be counted up; they are shown as they are.
        SetText(_mGlodLabel, moneyNum);
        return;
    }
    startNum = 0;
    SetText(_mGlodLabel, CountedText(startNum));
    auto tween = platform::Tweening::To([this] { return startNum; },
                                        [this](float v) {
                                            startNum = v;
                                            SetText(_mGlodLabel, CountedText(v));
                                        },
                                        target, kCountSeconds);
    tween->SetTarget(this);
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
        AddExperience(_money);
    }
    Play(_mGatherAnim);
    Gather();
}

void UIGather::OnDoubleGather() {
    if (_money.IsZero()) return;
    ButtonSound();
    Play(_mGatherDoubleAnim);
    const bool collect = _isCollect;
    Design(collect ? "Gather_x2Click" : "OffLine_x5Click");
    if (!SDKSupervisorDemo::_ins) return;
    platform::Ref<UIGather> self(this);
    // The offer pressed decides what the reward pays, whatever the panel shows by then.
    SDKSupervisorDemo::_ins->ShowADS(
        SDKSupervisorDemo::kRewardedVideo, collect ? kCollectVideoPlace : kOfflineVideoPlace,
        [self, collect] {
            UIGather* me = self.get();
            if (!me) return;
            if (collect) {
                me->_money = me->_money * BigInteger(kCollectVideoFactor);
                me->Gather();
                Design("Gather_x2Click_Ads", {"2"});
            } else {
                me->_money = me->_money * BigInteger(kOfflineVideoFactor);
                BigInteger earned = me->_money;
                me->Gather();
                Design("OffLine_x5Click_Ads", {"2"});
                AddExperience(earned);
            }
        });
}

void UIGather::OnGatherFastOnly() {
    if (_money.IsZero()) return;
    ButtonSound();
    Play(_mGatherFastOnlyAnim);
    GameDataUtils::_currentMoney += _money;
    cEvent._Money = _money;
    _money = BigInteger(0);
    Send("UpdateTextMoney", &cEvent);
    ResetUI();
}

void UIGather::Gather() {
    if (_money.IsZero()) return;
    GameDataUtils::_currentMoney += _money;
    cEvent._Money = _money;
    _money = BigInteger(0);
    Send(_isCollect ? "GatherMoney" : "UpdateTextMoney", &cEvent);
    ResetUI();
}

void UIGather::ResetUI() {
    cEvent.GatherTypeAnim = 0;
    Send("ShowCoinAnimation", &cEvent);
    auto* s = Scheduler();
    if (s) s->UnSchedule(kAdsPollKey);
    auto close = [] {
        // The tutorial ends with its gather; its first mask still lies beneath this panel.
        if (AtTutorialGatherStep()) {
            GameController::_instance->_mapRoot()->EndOftheGuidance();
            CloseCurrentPanel();
        }
        CloseCurrentPanel();
    };
    if (s)
        s->Schedule(close, kCloseDelaySeconds, "");
    else
        close();
    if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->RemoveADS(SDKSupervisorDemo::kBannerSlot);
}
