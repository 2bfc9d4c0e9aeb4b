// The main screen's status widgets: four buff views (the lucky multiplier, the special buff,
// the permanent boosts, the truck's multiplier), the flow alarm, the dashboard gauge, the
// truck button, and the special-event offer that pops up now and then. They mirror the six
// buff slots and the map's countdown texts every frame; only the offer reacts to the player.
#include <algorithm>
#include <string>

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "screens/EnumUtils.h"
#include "screens/UIMainFactory.h"
#include "screens/UI_BuffView.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// The scheduler key of the offer's countdown. OnAppearSpBUff, the countdown itself and the press
// handler all cancel by it.
constexpr const char* kCoolDownKey = "LoopAppearSpBUffCoolDown";
// Both the wait between two countdown runs and the amount each run adds, so the counter keeps pace
// with the clock only while the two stay equal.
constexpr float kCoolDownStep = 0.01f;
// A truck takes eight hours to load up.
constexpr float kTruckSeconds = 28800;
constexpr const char* kTruckGreen = "<color=#06F338>";
constexpr const char* kTruckGold = "<color=#FEB102>";
constexpr const char* kColorEnd = "</color>";
// The buff views in the order of "MultipleList".
enum BuffView { LuckyView = 0, BoostView = 1, SpecialView = 2, TruckView = 3 };

std::string Word(const char* key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

void SetShown(platform::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void SetShown(platform::Component* c, bool on) {
    if (c) SetShown(c->gameObject(), on);
}

void SetText(platform::Text* t, const std::string& s) {
    if (t && t->text() != s) t->set_text(s);
}

// Clamps to 0..1, so a buff with more time left than its full length shows a full ring: 900 left
// of 600 gives 1.5 and is drawn as 1.
void SetFill(platform::Image* img, float fill) {
    if (img) img->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

std::shared_ptr<platform::Sprite> UiSprite(const std::string& name) {
    AtlasTextureManage* atlas = AtlasTextureManage::getInstance();
    return atlas ? atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(TexturePackPath::UIMain),
                                          name)
                 : nullptr;
}

// The special buffs' pictures (Buff03, Buff04, Buff05) and how long each runs when taken.
struct SpecialBuffLook {
    // Zero means no picture of its own: callers then leave the view's sprite as it is. A
    // fullSeconds of zero likewise leaves the ring alone, which also avoids dividing by zero.
    int picture = 0;
    float fullSeconds = 0;
};
SpecialBuffLook LookOf(const std::string& id) {
    const auto& sp = GameDataUtils::_randomContentSP;
    if (id == "Firepower") return {3, sp.FirepowerTime};
    if (id == "RareMetals") return {4, sp.RareMetalsTime};
    if (id == "Bomb") return {5, sp.BombTime};
    // Kept from an older save: shown with their own length and the picture they had.
    if (id == "Lubricant") return {0, sp.LubricantTime};
    if (id == "SpOutPut") return {0, sp.SpOutPutTime};
    return {};
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

}  // namespace

// What the widgets showed last: texts are built only when what they show has changed.
struct UIMainFactory::StatusShown {
    std::string language;
    std::string infinite;  // the permanent boosts' time text
    std::string price;     // the gauge's caption
    std::string specialId;
    std::string truckDuration;
    // Whether the truck's text currently holds the countdown. TheInfoOfTruck clears it, so the
    // next loading frame writes the countdown again even if the string hasn't changed.
    bool truckCounting = false;
    int dashMulti = -1;
};

// ---- Per-frame refresh ------------------------------------------------------------------

void UIMainFactory::RefreshStatusWidgets() {
    if (!statusShown_) statusShown_ = std::make_shared<StatusShown>();
    StatusShown& last = *statusShown_;
    // The two words are looked up once per language instead of every frame. Resetting dashMulti
    // makes the gauge rebuild its text with the new PRICE word even though the multiplier is the
    // same.
    if (last.language != GameDataUtils::CurrentLanguage) {
        last.language = GameDataUtils::CurrentLanguage;
        last.infinite = Word("Infinite");
        last.price = Word("PRICE");
        last.dashMulti = -1;
    }
    const auto& slots = GameDataUtils::_AllBuffsList;
    auto view = [this](BuffView v) -> UI_BuffView* {
        return static_cast<std::size_t>(v) < uI_BuffViews.size() ? uI_BuffViews[v] : nullptr;
    };
    auto multiText = [](UI_BuffView* bv, int multi) {
        SetText(bv->_buffItemMainText, "X" + std::to_string(multi));
    };

    // 1. The lucky event's multiplier.
    if (UI_BuffView* bv = view(LuckyView)) {
        const BaseBuff& s = slots[0];
        const bool on = s.duration > 0 && !s.StrID.empty();
        SetShown(bv->_buffItem, on);
        if (on) {
            multiText(bv, s.Multi);
            SetText(bv->_buffItemTimeText, _mapRoot ? _mapRoot->buffDuration : "");
            const auto& rc = GameDataUtils::_randomContent;
            // The ring needs the length this multiplier started with: "8Multi" uses MultiTime_8,
            // any other id MultiTime_4. With 150 left of 600 the ring stands at 0.25.
            const float full = s.StrID == "8Multi" ? rc.MultiTime_8 : rc.MultiTime_4;
            if (full > 0) SetFill(bv->_itemImagefill, static_cast<float>(s.duration) / full);
        }
    }
    // 2. The special buff: its picture and a ring that empties over its time.
    if (UI_BuffView* bv = view(SpecialView)) {
        const BaseBuff& s = slots[3];
        const bool on = s.duration > 0;
        SetShown(bv->_buffItem, on);
        if (on) {
            const SpecialBuffLook look = LookOf(s.StrID);
            // The sprite is loaded only when the id changes, not every frame. An id without a
            // picture is remembered too, but leaves the sprite alone.
            if (last.specialId != s.StrID) {
                last.specialId = s.StrID;
                if (look.picture > 0 && bv->_itemImage)
                    bv->_itemImage->sprite = UiSprite("Buff0" + std::to_string(look.picture));
            }
            SetShown(bv->_itemImage, true);
            SetShown(bv->_buffItemMainText, false);
            if (_mapRoot && !_mapRoot->timeTextBuffSP.empty()) {
                SetText(bv->_buffItemTimeText, _mapRoot->timeTextBuffSP);
                if (look.fullSeconds > 0)
                    SetFill(bv->_itemImagefill, static_cast<float>(s.duration) / look.fullSeconds);
            }
        }
    }
    // 3. The permanent boosts.
    if (UI_BuffView* bv = view(BoostView)) {
        const BaseBuff& s = slots[1];
        // The permanent boosts have no time to run out, so the multiplier and the id decide, not
        // the duration, and the ring isn't driven.
        const bool on = s.Multi > 0 && !s.StrID.empty();
        SetShown(bv->_buffItem, on);
        if (on) {
            multiText(bv, s.Multi);
            SetText(bv->_buffItemTimeText, last.infinite);
        }
    }
    // 4. The truck's multiplier.
    if (UI_BuffView* bv = view(TruckView)) {
        const BaseBuff& s = slots[5];
        const bool on = s.Multi > 0 && !s.StrID.empty();
        SetShown(bv->_buffItem, on);
        if (on) {
            multiText(bv, s.Multi);
            SetText(bv->_buffItemTimeText, _mapRoot ? _mapRoot->truckX4BuffDuration : "");
            // The ring is full at a duration of 7200 and half full at 3600; anything longer is
            // clamped to full.
            SetFill(bv->_itemImagefill, static_cast<float>(s.duration) / 7200.0f);
        }
    }
    // 5. The alarm glows while the line is blocked at the press or the crusher.
    if (AlarmTips) {
        const bool blocked =
            _mapRoot && _mapRoot->MfactoryFlowState() != FactoryFlowState::NormalFlow;
        AlarmTips->color = blocked ? alarmColor : platform::Color(0, 0, 0, 0);
    }
    // 6. The dashboard gauge: its price caption at rest, the boost's multiplier and time while
    // it runs; the needle stands at the boost's step.
    const BaseBuff& dash = slots[2];
    if (dash.duration <= 0) {
        // Each window is switched only when it isn't active yet, so "ui_Needle" starts once on the
        // return to rest and isn't restarted every frame.
        if (dashWindow1 && !dashWindow1->activeSelf()) {
            dashWindow1->SetActive(true);
            SetShown(dashWindow2, false);
            if (needleAnim) needleAnim->Play("ui_Needle");
        }
    } else {
        if (dashWindow2 && !dashWindow2->activeSelf()) {
            dashWindow2->SetActive(true);
            SetShown(dashWindow1, false);
        }
        // The text is rebuilt for a new multiplier, after a language change (dashMulti is -1 then)
        // or while the label is still empty. A PRICE word of "Price" and a multiplier of 2 give
        // "Price x2".
        if (last.dashMulti != dash.Multi || (mutipleDashText && mutipleDashText->text().empty())) {
            last.dashMulti = dash.Multi;
            SetText(mutipleDashText, last.price + " x" + std::to_string(dash.Multi));
        }
        SetText(timeDashText, _mapRoot ? _mapRoot->timeTextBuffADS : "");
        if (needleAnim && !needleAnim->IsPlaying("Needle")) needleAnim->Play("Needle");
    }
    if (needleTransform) {
        const int step = std::clamp(dash.mlevel, 0, static_cast<int>(needleAngleArrays.size()) - 1);
        needleTransform->set_localEulerAngles(
            {0, 0, needleAngleArrays[static_cast<std::size_t>(step)]});
    }
    // 7. The truck's countdown while it loads up.
    const BaseBuff& truck = slots[4];
    if (truck.duration > 0) {
        const std::string& left = _mapRoot ? _mapRoot->truckDuration : last.truckDuration;
        if (!last.truckCounting || left != last.truckDuration) {
            last.truckDuration = left;
            last.truckCounting = true;
            SetText(truckText, kTruckGreen + left + kColorEnd);
        }
        // The image fills as the time runs down: 28800 left gives 0, 7200 left gives 0.75.
        SetFill(truckFillImage, 1.0f - static_cast<float>(truck.duration) / kTruckSeconds);
    } else {
        last.truckCounting = false;
    }
    RefreshLevelModeButton();
}

// ---- The truck button -------------------------------------------------------------------

void UIMainFactory::TheInfoOfTruck() {
    const BaseBuff& truck = GameDataUtils::_AllBuffsList[4];
    // Makes the next refresh write the countdown anew if the truck is still loading, since the
    // texts set below replace it.
    if (statusShown_) statusShown_->truckCounting = false;
    if (_mapRoot && _mapRoot->isGainTruck) {
        SetShown(truckFillImage, true);
        SetShown(truckImage, true);
        SetShown(truckOriginImage, false);
        if (truckImage) truckImage->sprite = truckSpirte[4];
        if (truckText) truckText->set_text(kTruckGreen + Word("ARRIVE") + kColorEnd);
        SetFill(truckFillImage, 1.0f - static_cast<float>(truck.duration) / kTruckSeconds);
    } else if (truck.mlevel > 0) {
        SetShown(truckFillImage, true);
        SetShown(truckImage, true);
        SetShown(truckOriginImage, false);
        // Levels 1 to 5 map to pictures 0 to 4: level 3 takes truckSpirte[2]. A higher level keeps
        // the picture already shown. No text is set in this branch; the countdown comes from
        // RefreshStatusWidgets.
        if (truck.mlevel <= 5 && truckImage)
            truckImage->sprite = truckSpirte[static_cast<std::size_t>(truck.mlevel - 1)];
    } else {
        SetShown(truckFillImage, false);
        SetShown(truckImage, false);
        SetShown(truckOriginImage, true);
        if (truckText) truckText->set_text(kTruckGold + Word("TRUCK") + kColorEnd);
        SetFill(truckFillImage, 0);
    }
}

// ---- Pictures ---------------------------------------------------------------------------

std::shared_ptr<platform::Sprite> UIMainFactory::LoadTexturePackageImage(int n) {
    // Also keeps the sprite in _buffSprite, which OnRandomEventSPDown later hands to the offer's
    // window, so calling this for another picture would change what that window gets.
    _buffSprite = UiSprite("Buff0" + std::to_string(n));
    return _buffSprite;
}

// ---- The special-event offer ------------------------------------------------------------

void UIMainFactory::AttachStatusControls() {
    GameController* gc = GameController::_instance;
    if (!gc || !randomEventSPtrans) return;
    platform::Ref<UIMainFactory> self(this);
    gc->AddEventTrigger(randomEventSPtrans, platform::EventTriggerType::PointerDown,
                        [self](platform::BaseEventData&) {
                            if (UIMainFactory* s = self.get()) s->OnRandomEventSPDown();
                        });
    // A special buff saved from the last run shows its picture before the first frame.
    const BaseBuff& special = GameDataUtils::_AllBuffsList[3];
    if (special.duration > 0 && uI_BuffViews.size() > SpecialView) {
        const int picture = LookOf(special.StrID).picture;
        if (picture > 0 && uI_BuffViews[SpecialView]->_itemImage)
            uI_BuffViews[SpecialView]->_itemImage->sprite =
                UiSprite("Buff0" + std::to_string(picture));
    }
}

// Walks the weights as a running total and returns the first index whose total reaches r. With
// weights 20, 30 and 50, a draw of 45 passes 20 and stops at 50, giving index 1. r is meant to lie
// between 0 and the sum of the weights; -1 says the table is empty.
int UIMainFactory::SpecialKindForDraw(const WeightTable& weights, float r) {
    if (weights.empty()) return -1;
    float total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i].second;
        if (r <= total) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

// Draws a kind by weight, keeps its index for the press handler, then looks up its texts, reports
// it and loads its picture. A result with an empty StrID tells OnAppearSpBUff that nothing was
// drawn.
RandomContentText UIMainFactory::RandomSpBUff() {
    allWeightStr.clear();
    const WeightTable& weights = GameDataUtils::_randomContentSP.AllWeight;
    float sum = 0;
    for (const auto& [kind, weight] : weights) {
        allWeightStr.push_back(kind);
        sum += weight;
    }
    const int i = SpecialKindForDraw(weights, platform::Random::Range(0.0f, sum));
    if (i < 0) return {};
    randomIndex = i;
    GameDataUtils::randomIndex = i;
    const std::string& kind = allWeightStr[static_cast<std::size_t>(i)];
    RandomContentText text;
    text.StrID = kind;  // a kind without texts is still granted, with empty texts
    for (const RandomContentText& row : GameDataUtils::_randomContentTextSP)
        if (row.StrID == kind) {
            text = row;
            break;
        }
    // The number in the event names and the picture comes from the place in the weight table:
    // index 0 gives 3, so "RandomBuff3_Appear" and Buff03. LookOf goes by id instead, so the two
    // agree only while the table starts with Firepower, RareMetals, Bomb.
    const std::string n = std::to_string(i + 3);
    SDKSupervisorDemo::GADesignEvent("RandomBuff" + n + "_Appear", {});
    if (GameDataUtils::randomFreetime >= 2)
        SDKSupervisorDemo::GADesignEvent("RandomBuff" + n + "_NotNewPlayer_Appear", {});
    if (randomEventSPBuffImage) randomEventSPBuffImage->sprite = LoadTexturePackageImage(i + 3);
    return text;
}

void UIMainFactory::OnAppearSpBUff() {
    if (!randomEventSPtrans) return;
    randomEventSPText = RandomSpBUff();
    if (randomEventSPText.StrID.empty()) {
        platform::Log::Warning("a special event is due, but the special-event table offers none");
        return;
    }
    randomEventSPtrans->gameObject()->SetActive(true);
    // A countdown still booked from an earlier offer would run beside the new one and empty the
    // ring twice as fast.
    if (_mScheduler) _mScheduler->UnSchedule(kCoolDownKey);
    LoopAppearSpBUffCoolDown();
}

// One step of the offer's countdown, which books itself again until the time is up, no video is
// ready or the player presses. It counts steps of kCoolDownStep rather than measured time: an
// InterValTime of 10 takes about 1000 runs.
void UIMainFactory::LoopAppearSpBUffCoolDown() {
    const float T = GameDataUtils::_randomContentSP.InterValTime;
    auto hide = [this] {
        if (randomEventSPtrans) randomEventSPtrans->gameObject()->SetActive(false);
        countRandomEventSPFill = 0;
    };
    // Stops by not booking a new run. An InterValTime of zero also ends here, before the division
    // below.
    if (countRandomEventSPFill >= T) {
        hide();
        return;
    }
    // The offer is tied to a video being ready: without one it disappears, even on the first run
    // right after OnAppearSpBUff has shown it.
    if (!VideoReady()) {
        hide();
        if (_mScheduler) _mScheduler->UnSchedule(kCoolDownKey);
        return;
    }
    SetFill(randomEventSPFill, 1.0f - countRandomEventSPFill / T);
    countRandomEventSPFill += kCoolDownStep;
    Schedule(&UIMainFactory::LoopAppearSpBUffCoolDown, kCoolDownStep, kCoolDownKey);
}

void UIMainFactory::OnRandomEventSPDown() {
    MSoundManager::PlaySound("Button", 1);
    countRandomEventSPFill = 0;
    if (randomEventSPtrans) randomEventSPtrans->gameObject()->SetActive(false);
    if (_mScheduler) _mScheduler->UnSchedule(kCoolDownKey);
    const std::string n = std::to_string(randomIndex + 3);
    SDKSupervisorDemo::GADesignEvent("RandomBuff" + n + "_Click", {});
    GameController* gc = GameController::_instance;
    // The first two presses, with the counter at 0 and 1, open the window with true and raise the
    // counter; from 2 on the window gets false and the counter stays.
    if (GameDataUtils::randomFreetime >= 2) {
        SDKSupervisorDemo::GADesignEvent("RandomBuff" + n + "_notNewPlayer_Click", {});
        if (gc) gc->OpenUIRandomEventSP(randomEventSPText, _buffSprite, false);
    } else {
        if (gc) gc->OpenUIRandomEventSP(randomEventSPText, _buffSprite, true);
        ++GameDataUtils::randomFreetime;
    }
}
