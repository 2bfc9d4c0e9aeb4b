/*
 * Fills and drives the dashboard. InitNeedleState sets the captions, starts the poll for a video
 * and puts the needle at the current step without a turn; a press on the video button leads
 * through OnAdsButton and the reward callback to OnReward, which turns it. The boost itself is not
 * kept here: Step, ShowMultiple and Update read slot 2 of GameDataUtils::_AllBuffsList. Awake must
 * run before InitNeedleState, because it looks up the widgets and makes sure angleArrays has at
 * least one entry. The poll keeps itself going through the scheduler until OnCloseButton cancels
 * it by its key.
 */
#include "screens/UIDashboard.h"

#include <algorithm>
#include <memory>

#include "anim/Animation.h"
#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/ImageGrey.h"
#include "resources/FieldReader.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

constexpr const char* kButtonLoop = "loopCheckDashboardADSButton";
constexpr float kButtonLoopSeconds = 0.5f;
constexpr float kNeedleSeconds = 0.5f;
// The grey material greys the letters only; a coloured outline would tint them.
constexpr platform::Color kGreyOutline(0.22f, 0.22f, 0.24f, 0.9f);

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

void Design(const std::string& key, const std::vector<std::string>& args = {}) {
    SDKSupervisorDemo::GADesignEvent(key, args);
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

// Compares first, so Update can call this each frame without setting a text that has not changed.
void SetText(platform::Text* t, const std::string& s) {
    if (t && t->text() != s) t->set_text(s);
}

// A missing object and a missing component end the same way, with a logged error and null. Awake
// carries on after that, which is why the methods below test their widget pointers.
template <class T>
T* Child(platform::GameObject* root, const std::string& path) {
    platform::GameObject* go = root->Find(path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c)
        platform::Log::Error("the dashboard panel's template lacks \"" + path + "\" (" +
                             root->Path() + ")");
    return c;
}

CommonWorkFlow::LogicScheduler* Scheduler() {
    GameController* gc = GameController::_instance;
    return gc ? &gc->mLogicScheduler() : nullptr;
}

}  // namespace

void UIDashboard::Deserialize(platform::FieldReader& f) {
    f.Read("angleArrays", angleArrays);
}

void UIDashboard::Awake() {
    platform::GameObject* root = gameObject();
    _lebel = Child<platform::Text>(root, "Panel/Title");
    _btContent = Child<platform::Text>(root, "Panel/Descript");
    if (platform::GameObject* n = root->Find("Panel/NeedleParent")) needleImage = n->transform();
    _needleAnimation = Child<platform::Animation>(root, "Panel/NeedleParent/Needle");
    profitTimeText = Child<platform::Text>(root, "Panel/TimeText");
    ADSPlayButton = Child<platform::Button>(root, "Panel/Button");
    adsButtonImage = Child<platform::Image>(root, "Panel/Button");
    adsButtonText = Child<platform::Text>(root, "Panel/Button/com/Text");
    adsImage = Child<platform::Image>(root, "Panel/Button/com/Image");
    closeButton = Child<platform::Button>(root, "Panel/CloseButton");
    multipleText = Child<platform::Text>(root, "Panel/Multiple");
    // Kept because GreyButton overwrites the outline; the poll puts this colour back once a video
    // is ready.
    if (adsButtonText) adsOutline_ = adsButtonText->outlineColor;
    if (angleArrays.empty()) {
        platform::Log::Error("the dashboard panel's template gives no needle angles");
        // One zero angle keeps the clamp in InitNeedleState valid: with an empty list its upper
        // bound would be -1, below the lower bound 0, and there would be no element to read.
        angleArrays = {0};
    }
    platform::Ref<UIDashboard> self(this);
    if (ADSPlayButton)
        ADSPlayButton->onClick.AddListener([self] {
            if (UIDashboard* me = self.get()) me->OnAdsButton();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (UIDashboard* me = self.get()) me->OnCloseButton();
        });
}

int UIDashboard::Step() {
    return GameDataUtils::_AllBuffsList[2].mlevel;
}

void UIDashboard::InitNeedleState() {
    SetText(_lebel, Word("Recycling Price"));
    SetText(_btContent, Word("UIDashboard_0"));
    // Must be set before the poll's first run below, which shows this text when no video is ready.
    loadstr = Word("Loading...");
    // A poll from an earlier opening is dropped first; the direct call below then refreshes the
    // button at once and books the next look.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler()) s->UnSchedule(kButtonLoop);
    loopCheckDashboardADSButton();
    Design("IncomePower_Appear");
    const int s = Step();
    // A turn still running from an earlier reward would go on writing its angles over the one set
    // below.
    if (auto t = needleTween_.lock()) t->Kill();
    // The level may lie beyond the template's list: with 5 angles, level 7 gives index 4, the last
    // one.
    const int step = std::clamp(s, 0, static_cast<int>(angleArrays.size()) - 1);
    TurnNeedle(angleArrays[static_cast<std::size_t>(step)]);
    if (_needleAnimation) _needleAnimation->Play();
    SetText(profitTimeText, s != 0 && MapRoot::_instance ? MapRoot::_instance->timeTextBuffADS
                                                         : std::string("00:00:00"));
    ShowMultiple();
}

void UIDashboard::TurnNeedle(float angle) {
    if (needleImage) needleImage->set_localEulerAngles({0, 0, angle});
}

void UIDashboard::ShowMultiple() {
    const BaseBuff& boost = GameDataUtils::_AllBuffsList[2];
    // A boost that has run out shows x1 even if its Multi is still 3, and a running one with Multi
    // 0 shows x1 too.
    SetText(multipleText, "x" + std::to_string(boost.duration > 0 ? std::max(boost.Multi, 1) : 1));
}

void UIDashboard::Update() {
    if (GameDataUtils::_AllBuffsList[2].duration > 0 && MapRoot::_instance)
        SetText(profitTimeText, MapRoot::_instance->timeTextBuffADS);
}

void UIDashboard::loopCheckDashboardADSButton() {
    if (VideoReady()) {
        // The interactable flag doubles as the record of being grey, so the normal look is
        // restored once, on the change from greyed to ready, and not at each poll.
        if (ADSPlayButton && !ADSPlayButton->interactable()) {
            ADSPlayButton->set_interactable(true);
            if (adsButtonImage) adsButtonImage->material = nullptr;
            if (adsImage) adsImage->material = nullptr;
            if (adsButtonText) {
                adsButtonText->material = nullptr;
                adsButtonText->outlineColor = adsOutline_;
            }
        }
        const int s = Step();
        // The caption names what the next video gives, hence s + 1: step 0 shows +30 and step 3
        // shows +120. Step 4 has no entry 5 to read, so it repeats entry 4.
        if (s <= 3)
            SetText(adsButtonText,
                    "+" + std::to_string(profitTimeArrays[static_cast<std::size_t>(s + 1)]) +
                        Word("MIN"));
        else if (s == 4)
            SetText(adsButtonText, "+" + std::to_string(profitTimeArrays[4]) + Word("MIN"));
    } else {
        if (ADSPlayButton && ADSPlayButton->interactable()) GreyButton();
        SetText(adsButtonText, loadstr);
    }
    // Either branch books the next run, so the button can also turn grey again when a ready video
    // goes away.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler())
        s->Schedule(this, &UIDashboard::loopCheckDashboardADSButton, kButtonLoopSeconds,
                    kButtonLoop);
}

void UIDashboard::GreyButton() {
    if (ADSPlayButton) ADSPlayButton->set_interactable(false);
    ImageGrey::OnImageGrey(adsButtonImage);
    ImageGrey::OnImageGrey(adsImage);
    ImageGrey::OnTextGrey(adsButtonText);
    if (adsButtonText) adsButtonText->outlineColor = kGreyOutline;
}

void UIDashboard::OnAdsButton() {
    MSoundManager::PlaySound("Button", 1);
    // Read before the reward and copied into the callback, so click and reward are reported under
    // the same number: step 0 gives "IncomePower_x1Click" and later "IncomePower_x1Ads".
    const int s = Step();
    Design("IncomePower_x" + std::to_string(s + 1) + "Click");
    GreyButton();
    SetText(adsButtonText, loadstr);
    SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins;
    if (!sdk) return;
    platform::Ref<UIDashboard> self(this);
    // Copies of the callback share this flag, so a second call returns before it adds another
    // boost.
    auto paid = std::make_shared<bool>(false);
    sdk->ShowADS(SDKSupervisorDemo::kRewardedVideo, kVideoPlace, [self, paid, s] {
        if (*paid) return;
        *paid = true;
        Design("IncomePower_x" + std::to_string(s + 1) + "Ads", {"2"});
        // The boost is added whether or not the panel still exists. OnReward has to come after it,
        // since it reads the raised level and the new multiplier.
        if (MapRoot* map = MapRoot::_instance) map->AddDefineBuff("CashX2");
        if (UIDashboard* me = self.get()) me->OnReward();
    });
}

void UIDashboard::OnReward() {
    if (MapRoot::_instance) SetText(profitTimeText, MapRoot::_instance->timeTextBuffADS);
    ShowMultiple();
    const int level = Step();
    // Past the last angle the needle stays where it is, whereas InitNeedleState clamps to the last
    // one.
    if (level >= static_cast<int>(angleArrays.size()) || !needleImage) return;
    if (auto t = needleTween_.lock()) t->Kill();
    // The tween's callbacks run later, so they hold Refs and test them at each step instead of
    // using the raw pointers.
    platform::Ref<platform::Transform> needle(needleImage);
    platform::Ref<platform::Animation> anim(_needleAnimation);
    auto tween = platform::Tweening::To(
        [needle] { return needle ? needle->localEulerAngles() : platform::Vec3{}; },
        [needle](platform::Vec3 v) {
            if (needle) needle->set_localEulerAngles(v);
        },
        platform::Vec3{0, 0, angleArrays[static_cast<std::size_t>(level)]}, kNeedleSeconds);
    tween->SetEase(platform::Ease::InOutCubic)->OnComplete([anim] {
        if (anim) anim->Play();
    });
    tween->SetTarget(this);
    needleTween_ = tween;
}

void UIDashboard::OnCloseButton() {
    MSoundManager::PlaySound("Button", 1);
    // The poll books itself again at each run, so closing the panel must cancel it explicitly.
    if (CommonWorkFlow::LogicScheduler* s = Scheduler()) s->UnSchedule(kButtonLoop);
    if (IsCurrentPanel())
        if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
    Design("IncomePower_Close");
    if (SDKSupervisorDemo::_ins) SDKSupervisorDemo::_ins->RemoveADS(SDKSupervisorDemo::kBannerSlot);
}

void UIDashboard::OnDismiss() {
    if (IsCurrentPanel()) OnCloseButton();
}
