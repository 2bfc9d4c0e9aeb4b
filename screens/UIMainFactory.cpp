/*
 * Binds the main screen's widgets, turns presses into calls on the game controller and the map,
 * and keeps cash, waiting income and diamonds on display. Awake finds the children before
 * attaching handlers, which work through those pointers; Start registers the event listeners,
 * draws the first values and starts two repeating loops. Later changes arrive as named events,
 * such as those the luck panel sends, or are picked up by LoopShowCollectStr, which reads the
 * shared GameDataUtils values every half second. isLevelMode chooses between two sets of top
 * texts, and isOpenUIGather blocks another collection until OnGatherMoney clears it.
 */
#include "screens/UIMainFactory.h"

#include <cstdio>

#include "anim/Animation.h"
#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "data/Languages.h"
#include "data/MoneyText.h"
#include "data/WaitingIncome.h"
#include "factory/CircleGuidanceController.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/AtlasTextureManage.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/MSoundManager.h"
#include "line/DropCameraScroll.h"
#include "line/GatherAnimationController.h"
#include "presentation/HexColor.h"
#include "presentation/ImageGrey.h"
#include "presentation/LumTweener.h"
#include "screens/ChildLookup.h"
#include "screens/CustonScrollCtrl.h"
#include "screens/EnumUtils.h"
#include "screens/PatrsCustonScrollCtrl.h"
#include "screens/SaveNotice.h"
#include "screens/UI_BuffView.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/EventTrigger.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using CommonWorkFlow::CEventObj;
using CommonWorkFlow::CommonFlowEventMonitor;
using CommonWorkFlow::ListenerDel;
using platform::BigInteger;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// Indexed by UIMainFactory::Tab, as are the refresh events below and the keys in LanguageSetting;
// a new or moved tab has to change in the same place in each of them. A null refresh event means
// the tab sends nothing when it opens.
const char* const kTabPaths[UIMainFactory::TabCount] = {
    "UIRL/CommodityPanelGroup/Settings", "UIRL/CommodityPanelGroup/Shop",
    "UIRL/CommodityPanelGroup/Boost", "UIRL/CommodityPanelGroup/Upgrades",
    "UIRL/CommodityPanelGroup/Vehicle"};
// What each tab sends when it opens so that its list shows the latest rows.
const char* const kTabRefreshEvents[UIMainFactory::TabCount] = {
    nullptr, "ShopCustonScrollCtrl", "UpdataBootScrollItem", "UpdataPatrsScrollItem",
    "UpdataBallScrollItem"};

// The events this screen listens to; the names are also the listeners' identities.
constexpr const char* kUpdateTextMoney = "UpdateTextMoney";
constexpr const char* kUpGentext = "UpGentext";
constexpr const char* kGatherMoney = "GatherMoney";
constexpr const char* kUpdateOnlyCollectMoney = "UpdateOnlyCollectMoney";
constexpr const char* kShowUpgradesExclamation = "ShowUpgradesExclamation";
constexpr const char* kShowVehicleExclamation = "ShowVehicleExclamation";
constexpr const char* kShowAchievementTips = "ShowAchievementTips";
constexpr const char* kGuidanceOpenVehicle = "GuidanceOpenVehicle";
constexpr const char* kOpenShopPlane = "OpenShopPlane";
constexpr const char* kAppearSpBUff = "AppearSpBUff";
constexpr const char* kShowCoinAnimation = "ShowCoinAnimation";
constexpr const char* kUIMainLanguageSetting = "UIMainLanguageSetting";
constexpr const char* kTheInfoOfTruck = "TheInfoOfTruck";

void Send(const char* name) {
    CommonFlowEventMonitor::DisPatchEvent(name, nullptr);
}

void SetActive(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The diamond balance in the general decimal format: whole values without a fraction.
std::string DiamondText() {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(GameDataUtils::_currentDiamond()));
    return buf;
}

std::string Word(const char* key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------

void UIMainFactory::Awake() {
    // The cast gives null when "UITop" is missing or is not a RectTransform, and the shift below
    // is then skipped.
    tranTop = dynamic_cast<platform::RectTransform*>(transform()->Find("UITop"));
    if (tranTop) {
        // The top bar is lowered by the notch and the banner together: with a notch of 60 and a
        // banner of 50, a bar at y 0 goes to -110. Without a service instance it stays where the
        // template puts it.
        float down = 0;
        if (SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins)
            down = static_cast<float>(sdk->GetNotchHeight() + SDKSupervisorDemo::GetBannerHeight());
        platform::Vec2 p = tranTop->anchoredPosition();
        // The shift is relative to the present position, so running it a second time would lower
        // the bar again.
        tranTop->set_anchoredPosition({p.x, p.y - down});
    }
    // Both pointers stay null when there is no controller, which is why later code tests _mapRoot
    // and _mScheduler before use.
    if (GameController* gc = GameController::_instance) {
        _mapRoot = gc->_mapRoot();
        _mScheduler = &gc->mLogicScheduler();
    }
    FindChildren();
    if (_FillImage) _FillImage->fillAmount = 0;
    // This needs both lookups above: the map from the controller and the scroll control from
    // FindChildren.
    if (_mapRoot && DropCtrl) _mapRoot->set_DropCtrl(DropCtrl);
    // Picture names count from 1 and the array from 0, so "GreenCar_1" lands in slot 0 and
    // "GreenCar_5" in slot 4.
    for (int n = 1; n <= 5; ++n)
        if (AtlasTextureManage* atlas = AtlasTextureManage::getInstance())
            truckSpirte[static_cast<std::size_t>(n - 1)] =
                atlas->LoadAtlasSprite(EnumUtils::GetTexturePackPath(TexturePackPath::UIMain),
                                       "GreenCar_" + std::to_string(n));
    alarmColor = HexColor::HexToColor("F33D3DFF");
    AttachControls();
    AttachStatusControls();
    SetUpLevelMode();
    SetSoundIcons(MSoundManager::isAllVolumeOn());
    if (_collectLevel)
        _collectLevel->set_text("LEVEL " + std::to_string(GameDataUtils::_currentLevel));
    // This comes after FindChildren because it writes into the texts found there; a later change
    // of language runs it again through its event.
    LanguageSetting();
}

// A path the template lacks can leave its pointer null. The lookup goes on regardless, so code
// that uses these members tests them first.
void UIMainFactory::FindChildren() {
    platform::Transform* root = transform();
    auto find = [root](const char* path) { return root->Find(path); };
    if (auto* t = find("UITop/TopPanle")) topPanle = t->gameObject();
    if (auto* t = find("UITop/UILevelUp")) uiLevelUp = t->gameObject();
    _currentMoney = ChildComponent<Text>(root, "UITop/TopPanle/Text_CurrentMoney");
    _collectBtn = ChildComponent<platform::Button>(root, "UITop/TopPanle/Button_Collect");
    _collectBtnAnim = ChildComponent<platform::Animation>(root, "UITop/TopPanle/Button_Collect");
    _collectMoney = ChildComponent<Text>(root, "UITop/TopPanle/Button_Collect/Text_Money");
    _topGathertex = ChildComponent<Text>(root, "UITop/TopPanle/Button_Collect/Text_Collet");
    _collectTopTips = ChildComponent<Text>(root, "UITop/TopPanle/CollectTipsText");
    _currentDiamond = ChildComponent<Text>(root, "UITop/TopPanle/GemCount/Panel_Count/Text_Count");
    musicOn = ChildComponent<Image>(root, "UITop/TopPanle/Button_Sound/Icon");
    musicOff = ChildComponent<Image>(root, "UITop/TopPanle/Button_Sound/Icon_1");
    _buttonLevelMode = ChildComponent<platform::Button>(root, "UITop/ButtonLevelMode");
    _currentMoney2 = ChildComponent<Text>(root, "UITop/UILevelUp/Text_CurrentMoney");
    _collectLevel = ChildComponent<Text>(root, "UITop/UILevelUp/Text_CurrentLevel");
    _LevelUpBtn = ChildComponent<platform::Button>(root, "UITop/UILevelUp/LevelUpbtn");
    _LevelUpBtnAnim = ChildComponent<platform::Animation>(root, "UITop/UILevelUp/LevelUpbtn");
    _currentDiamond2 =
        ChildComponent<Text>(root, "UITop/UILevelUp/GemCount/Panel_Count/Text_Count");
    _FillImage = ChildComponent<Image>(root, "UITop/UILevelUp/Slider/Forward");

    _AddSpeedBtn = ChildComponent<platform::Button>(root, "QuckClickBtn/ClickBtn");
    _AddSpeedBtnAnim = ChildComponent<platform::Animation>(root, "QuckClickBtn/ClickBtn");
    // These are the click effects below the speed-up button, from which the press handler picks an
    // idle one.
    if (auto* t = find("QuckClickBtn/ClickBtn"))
        btnClickAnim = t->gameObject()->GetComponentsInChildren<platform::Animation>(true);
    // The button's own animation is taken out of the list because each press plays it separately;
    // left in, it could be picked as the idle effect.
    std::erase(btnClickAnim, _AddSpeedBtnAnim);
    _quckText = ChildComponent<Text>(root, "QuckClickBtn/ClickBtn/Text");
    uiAchievementAnim = ChildComponent<platform::Animation>(root, "Achievements");
    _coinAnimation = ChildComponent<GatherAnimationController>(root, "CoinAnimation");
    uiAchievementNormal = ChildComponent<Image>(root, "Achievements/Window/status0");
    uiAchievementHas = ChildComponent<Image>(root, "Achievements/Window/status1");
    uiDashboardAnim = ChildComponent<platform::Animation>(root, "Dashboard");
    DropCtrl = ChildComponent<DropCameraScroll>(root, "DropImage");

    for (int i = 0; i < TabCount; ++i) {
        std::string base = kTabPaths[i];
        tabRects[static_cast<std::size_t>(i)] =
            ChildComponent<LumTweenRectTranPosition>(root, base);
        tabMasks[static_cast<std::size_t>(i)] = ChildComponent<Image>(root, base + "/Mask");
        tabLists[static_cast<std::size_t>(i)] =
            ChildComponent<CommonWorkFlow::BaseController<OptionData>>(root,
                                                                       base + "/Panel_Settings");
        // Only the mover and the mask count as required. A tab without a list is accepted without
        // a log entry, so tabLists may hold null.
        if (!tabRects[static_cast<std::size_t>(i)] || !tabMasks[static_cast<std::size_t>(i)])
            platform::Log::Error("the main screen's tab panel " + base + " is incomplete");
    }
    // The lists are kept under their common base type; the cast gives null if the tab has no list
    // or one of another kind.
    patrsCustonScrollCtrl = dynamic_cast<PatrsCustonScrollCtrl*>(tabLists[Upgrades]);
    vehicleScrollCtrl = dynamic_cast<CustonScrollCtrl*>(tabLists[Vehicle]);
    _shopTex =
        ChildComponent<Text>(root, std::string(kTabPaths[Shop]) + "/Button_Settings/Text_Title");
    _boostTex =
        ChildComponent<Text>(root, std::string(kTabPaths[Boost]) + "/Button_Settings/Text_Title");
    _upgradesTex = ChildComponent<Text>(
        root, std::string(kTabPaths[Upgrades]) + "/Button_Settings/Text_Title");
    _vehicleTex =
        ChildComponent<Text>(root, std::string(kTabPaths[Vehicle]) + "/Button_Settings/Text_Title");
    UpgradesExclamation =
        ChildComponent<Image>(root, std::string(kTabPaths[Upgrades]) + "/ICON_Exclamation");
    VehicleExclamation =
        ChildComponent<Image>(root, std::string(kTabPaths[Vehicle]) + "/ICON_Exclamation");

    if (auto* t = find("MultipleList"))
        uI_BuffViews = t->gameObject()->GetComponentsInChildren<UI_BuffView>(true);
    // The views are found together with their parts here, so this has to stay ahead of anything
    // that draws on them.
    for (UI_BuffView* view : uI_BuffViews)
        if (view) view->FindParts();
    AlarmTips = ChildComponent<Image>(root, "UITop/TopPanle/ICON_Alarm/Image");
    if (auto* t = find("Dashboard/Window1")) dashWindow1 = t->gameObject();
    _dashboradTex = ChildComponent<Text>(root, "Dashboard/Window1/Text");
    if (auto* t = find("Dashboard/Window2")) dashWindow2 = t->gameObject();
    mutipleDashText = ChildComponent<Text>(root, "Dashboard/Window2/Text");
    timeDashText = ChildComponent<Text>(root, "Dashboard/Window2/status0/Text");
    needleTransform = find("Dashboard/BG/NeedleParent");
    needleAnim = ChildComponent<platform::Animation>(root, "Dashboard/BG/NeedleParent/Needle");
    truckText = ChildComponent<Text>(root, "TruckButton/Window/Text");
    truckImage = ChildComponent<Image>(root, "TruckButton/Window/status0");
    truckFillImage = ChildComponent<Image>(root, "TruckButton/Window/statusBG");
    truckOriginImage = ChildComponent<Image>(root, "TruckButton/Window/statusOriginBG");
    randomEventSPtrans = dynamic_cast<platform::RectTransform*>(find("RandomEventSP"));
    randomEventSPFill = ChildComponent<Image>(root, "RandomEventSP/ImageFor");
    randomEventSPBuffImage = ChildComponent<Image>(root, "RandomEventSP/itemImage");
}

void UIMainFactory::AttachControls() {
    GameController* gc = GameController::_instance;
    // The handlers hold this reference instead of a bare pointer and ask it for the screen at each
    // press, so a press that comes after the screen has gone does nothing.
    platform::Ref<UIMainFactory> self(this);
    // Runs `fn` on this screen if it still exists.
    auto on = [self](auto fn) {
        return [self, fn](platform::BaseEventData&) {
            if (UIMainFactory* s = self.get()) fn(*s);
        };
    };
    // A function rather than a stored value, so the tutorial state is read at each press and the
    // controls open up as soon as it ends.
    auto guidance = [] { return GameDataUtils::IsinGuidance; };
    auto button = [](const char*) { MSoundManager::PlaySound("Button", 1); };

    // There is no tutorial test here, unlike for most other controls, because one tutorial step
    // points at this very button.
    if (_collectBtn)
        _collectBtn->onClick.AddListener([self, button] {
            UIMainFactory* s = self.get();
            if (!s || GameDataUtils::_collectMoney <= BigInteger(0) || s->isOpenUIGather) return;
            button("collect");
            // Set before the panel opens, so a second quick press is turned away by the test
            // above. OnGatherMoney clears it when the collection is over.
            s->isOpenUIGather = true;
            if (s->_collectBtnAnim) s->_collectBtnAnim->Play();
            if (GameController* c = GameController::_instance)
                c->OpenUIGather(GameDataUtils::_collectMoney, true, true);
            // Counts accepted presses, one each, whatever the size of the sum.
            GameDataUtils::_achievementBuriedPoint._GatherIncome += BigInteger(1);
        });
    if (_AddSpeedBtn)
        _AddSpeedBtn->onClick.AddListener([self, guidance, button] {
            UIMainFactory* s = self.get();
            if (!s || guidance()) return;
            button("speed-up");
            if (s->_AddSpeedBtnAnim) s->_AddSpeedBtnAnim->Play();
            // Only the first idle effect is started, so quick presses overlap: with three effects,
            // three fast presses run all of them and a fourth starts none. The speed-up below is
            // applied in either case.
            for (platform::Animation* a : s->btnClickAnim)
                if (a && !a->isPlaying()) {
                    a->Play();
                    break;
                }
            if (s->_mapRoot) s->_mapRoot->AddSpeedBtnClick();
        });
    if (_LevelUpBtn)
        _LevelUpBtn->onClick.AddListener([self, button] {
            UIMainFactory* s = self.get();
            if (!s) return;
            button("level-up");
            if (s->_LevelUpBtnAnim) s->_LevelUpBtnAnim->Play();
            // The map call comes first, so the caption below shows the level as that call leaves
            // it.
            if (s->_mapRoot) s->_mapRoot->OnlevelUpState();
            if (s->_collectLevel)
                s->_collectLevel->set_text("LEVEL " + std::to_string(GameDataUtils::_currentLevel));
        });
    // The controls below need the controller to attach their triggers; the three buttons above
    // work without it.
    if (!gc) return;
    // The helper captures locals by reference, so it must not outlive this function. What the
    // trigger keeps is the result of on(fn), which has its own copies of the reference and the
    // handler. These controls react when the finger goes down, not on release.
    auto down = [&](const char* path, auto fn) {
        if (platform::Transform* t = transform()->Find(path))
            gc->AddEventTrigger(t, platform::EventTriggerType::PointerDown, on(fn));
        else
            platform::Log::Error(std::string("the main screen has no ") + path);
    };
    down("Achievements", [guidance, button](UIMainFactory& s) {
        if (guidance()) return;
        button("achievements");
        if (s.uiAchievementAnim) s.uiAchievementAnim->Play();
        if (GameController* c = GameController::_instance) c->OpenUIAchievements();
    });
    down("Dashboard", [guidance, button](UIMainFactory& s) {
        if (guidance()) return;
        button("dashboard");
        if (s.uiDashboardAnim) s.uiDashboardAnim->Play();
        SDKSupervisorDemo::GADesignEvent("IncomePower_iconClick", {});
        if (GameController* c = GameController::_instance) c->OpenUIDashboard();
    });
    down("TruckButton", [guidance, button](UIMainFactory&) {
        if (guidance()) return;
        button("truck");
        if (GameController* c = GameController::_instance) c->OpenUITruckPanel();
    });
    down("UITop/TopPanle/Button_Setting", [guidance, button](UIMainFactory&) {
        if (guidance()) return;
        button("settings");
        if (GameController* c = GameController::_instance) c->OpenUISetting();
    });
    down("UITop/TopPanle/Button_Sound", [guidance, button](UIMainFactory& s) {
        if (guidance()) return;
        button("sound");
        // The icon that is showing serves as the record of the sound state. If musicOn is missing
        // the sound counts as off, and a press turns it on.
        bool wasOn = s.musicOn && s.musicOn->gameObject()->activeSelf();
        if (wasOn)
            MSoundManager::StopAllSound();
        else
            MSoundManager::OpenAllSound();
        s.SetSoundIcons(!wasOn);
    });
    for (int i = 0; i < TabCount; ++i) {
        Tab tab = static_cast<Tab>(i);
        std::string base = kTabPaths[i];
        // The joined string lives until the call returns, which is long enough because the helper
        // uses the path only during the call.
        down((base + "/Button_Settings").c_str(), [guidance, button, tab](UIMainFactory& s) {
            // The tutorial leads to the vehicle list; the other tabs wait until it is over.
            if (guidance() && tab != Vehicle) return;
            button("tab");
            // MovingRectCheck comes before the refresh event, so the list is asked for its latest
            // rows on each press of the tab.
            s.MovingRectCheck(tab);
            if (const char* refresh = kTabRefreshEvents[tab]) Send(refresh);
        });
        // No tutorial test here, so the vehicle list opened during the tutorial can also be closed
        // again.
        down((base + "/Button_TurnBack").c_str(), [button, tab](UIMainFactory& s) {
            button("tab back");
            s.RectPlayReverse(tab);
        });
    }
}

void UIMainFactory::SetSoundIcons(bool on) {
    SetActive(musicOn, on);
    SetActive(musicOff, !on);
}

// ---- Start ------------------------------------------------------------------------------

void UIMainFactory::Start() {
    SaveNotice::Create(tranTop);
    // Listeners are in place before the purchase checks and the first loop turns, so an event sent
    // by any of those finds this screen listening.
    RegisterEvents();
    RefreshPurchaseStates();
    if (_currentMoney) _currentMoney->set_text(MoneyText(GameDataUtils::_currentMoney));
    if (_collectMoney) _collectMoney->set_text(MoneyText(GameDataUtils::_collectMoney));
    if (_currentDiamond) _currentDiamond->set_text(DiamondText());
    RestoreLevelMode();
    // Each loop runs once here and then schedules its own next turn, so it is to be started only
    // once.
    LoopShowCollectStr();
    LoopCheckShopAndBoostADS();
    TheInfoOfTruck();
}

// Tied to this screen: they go with it.
void UIMainFactory::RegisterEvents() {
    // A handler may be a member function or a lambda that takes the screen, and may leave out the
    // payload when it has no use for it.
    auto add = [this](const char* name, auto fn) {
        CommonFlowEventMonitor::AddEventListener(name, ListenerDel<CEventObj>(this, std::move(fn)));
    };
    add(kUpdateTextMoney, &UIMainFactory::OnUpdateTextMoney);
    add(kUpGentext, &UIMainFactory::OnUpGentext);
    add(kGatherMoney, &UIMainFactory::OnGatherMoney);
    add(kUpdateOnlyCollectMoney, &UIMainFactory::UpdateOnlyCollectMoney);
    // An event without a payload hides the mark, the same as one whose iShow is false.
    add(kShowUpgradesExclamation,
        [](UIMainFactory& me, CEventObj* e) { SetActive(me.UpgradesExclamation, e && e->iShow); });
    add(kShowVehicleExclamation,
        [](UIMainFactory& me, CEventObj* e) { SetActive(me.VehicleExclamation, e && e->iShow); });
    // The two pictures are switched as a pair, so one of them is always the active one; an event
    // without a payload brings back the normal picture.
    add(kShowAchievementTips, [](UIMainFactory& me, CEventObj* e) {
        bool has = e && e->iShow;
        SetActive(me.uiAchievementHas, has);
        SetActive(me.uiAchievementNormal, !has);
    });
    add(kGuidanceOpenVehicle, &UIMainFactory::OnGuidanceOpenVehicle);
    add(kOpenShopPlane, [](UIMainFactory& me) { me.MovingRectCheck(Shop); });
    add(kAppearSpBUff, &UIMainFactory::OnAppearSpBUff);
    add(kShowCoinAnimation, &UIMainFactory::OnShowCoinAnimation);
    add(kUIMainLanguageSetting, &UIMainFactory::LanguageSetting);
    add(kTheInfoOfTruck, &UIMainFactory::TheInfoOfTruck);
}

void UIMainFactory::OnEnter() {
    BaseView::OnEnter();
    SetFlightEnds();
}

// Words are set directly on the texts, so a caption added to this screen has to be added here as
// well, or it keeps its old language after a change.
void UIMainFactory::LanguageSetting() {
    if (_quckText) _quckText->set_text(Word("Boost"));
    if (_topGathertex) _topGathertex->set_text(Word("Gather"));
    if (_dashboradTex) _dashboradTex->set_text(Word("PRICE"));
    if (_shopTex) _shopTex->set_text(Word("Shop"));
    if (_boostTex) _boostTex->set_text(Word("Boost"));
    if (_upgradesTex) _upgradesTex->set_text(Word("Upgrades"));
    if (_vehicleTex) _vehicleTex->set_text(Word("Vehicle"));
    // The settings tab's title, and the headings on the panels, follow the tabs' titles.
    static const char* const keys[TabCount] = {"Setting", "Shop", "Boost", "Upgrades", "Vehicle"};
    // The settings title has no member of its own, unlike the other four set above, so it is
    // looked up on each pass. A panel without a "Title" simply gets no heading.
    for (int i = 0; i < TabCount; ++i) {
        const std::string base = std::string(kTabPaths[i]);
        if (i == Settings)
            if (Text* t = ChildComponent<Text>(transform(), base + "/Button_Settings/Text_Title"))
                t->set_text(Word(keys[i]));
        if (Text* heading = ChildComponent<Text>(transform(), base + "/Title"))
            heading->set_text(UpperInLanguage(Word(keys[i])));
    }
    LevelModeLanguage();
    TheInfoOfTruck();
    SetFlightEnds();
    // Rows on the lists carry words too, so the four lists are asked to refresh. The settings tab
    // has no refresh event.
    for (const char* e : {"ShopCustonScrollCtrl", "UpdataBootScrollItem", "UpdataPatrsScrollItem",
                          "UpdataBallScrollItem"})
        Send(e);
}

// ---- Money ------------------------------------------------------------------------------

void UIMainFactory::ShowMoneyTexts() {
    // Level mode shows the cash alone, because UpdateOnlyCollectMoney moves waiting income
    // straight into it there and leaves no separate sum to display.
    if (isLevelMode) {
        if (_currentMoney2)
            _currentMoney2->set_text(
                "$" + GameDataUtils::getUnitSpaceString(GameDataUtils::_currentMoney, 5));
        return;
    }
    if (_currentMoney) _currentMoney->set_text(MoneyText(GameDataUtils::_currentMoney));
    if (_collectMoney) _collectMoney->set_text(MoneyText(GameDataUtils::_collectMoney));
}

void UIMainFactory::RefreshPurchaseStates() {
    // Without a map there is nothing to unlock. The money events call this after their redraw, so
    // both checks see the new cash.
    if (!_mapRoot) return;
    _mapRoot->UnLockProduction();
    _mapRoot->UnLockParts();
}

void UIMainFactory::UpdateOnlyCollectMoney() {
    // Level mode has no collection step: what Take returns goes straight into the cash on each
    // turn of the loop. OnGatherMoney gets null so that it redraws and checks purchases without
    // showing a tip every half second.
    if (isLevelMode) {
        GameDataUtils::_currentMoney += WaitingIncome::Take(GameDataUtils::_collectMoney);
        OnGatherMoney(nullptr);
        return;
    }
    if (_collectMoney) _collectMoney->set_text(MoneyText(GameDataUtils::_collectMoney));
}

void UIMainFactory::ShowGatherTips(const BigInteger& money) {
    if (_collectTopTips) _collectTopTips->set_text("+" + MoneyText(money));
    // Re-timed by taking the pending one out first: the tip still goes a second after the
    // latest, and tips every second for hours leave no copies piling up in the scheduler.
    if (_mScheduler) _mScheduler->UnSchedule("_collectTopTips");
    // With tips at 0 and 0.6 seconds, the clearing due at 1.0 is dropped and the text empties at
    // 1.6.
    Schedule(
        [](UIMainFactory& me) {
            if (me._collectTopTips) me._collectTopTips->set_text("");
        },
        1.0f, "_collectTopTips");
}

// The collection is over. The gather panel has already moved what it showed out of the
// waiting income (and into the lifetime cash); what arrived meanwhile stays there.
void UIMainFactory::OnGatherMoney(CEventObj* payload) {
    // This reopens the collect button; if the "GatherMoney" event did not arrive, further presses
    // would be ignored outside level mode.
    isOpenUIGather = false;
    if (payload) ShowGatherTips(payload->_Money);
    ShowMoneyTexts();
    RefreshPurchaseStates();
}

void UIMainFactory::OnUpdateTextMoney(CEventObj* payload) {
    // The totals are redrawn from the shared values and the payload only feeds the tip, so a
    // sender has to change the cash before it sends the event. Unlike OnGatherMoney, this leaves
    // isOpenUIGather alone, as a payout may arrive while the gather panel is open.
    ShowMoneyTexts();
    if (payload) ShowGatherTips(payload->_Money);
    RefreshPurchaseStates();
}

void UIMainFactory::OnUpGentext() {
    // Only the count belonging to the current mode is written; the other one keeps its old text.
    Text* t = isLevelMode ? _currentDiamond2 : _currentDiamond;
    if (t) t->set_text(DiamondText());
}

void UIMainFactory::LoopShowCollectStr() {
    // This comes first because in level mode it changes the cash, and otherwise it brings the text
    // in line with the sum that the button's state is judged by below.
    UpdateOnlyCollectMoney();
    if (!isLevelMode) {
        if (_collectBtn) {
            auto* face = _collectBtn->gameObject()->GetComponent<Image>();
            // With nothing waiting, the button is both greyed and switched off; its press handler
            // repeats the test, since up to half a second can pass between turns.
            if (GameDataUtils::_collectMoney <= BigInteger(0)) {
                if (face) ImageGrey::OnImageGrey(face);
                _collectBtn->set_interactable(false);
            } else {
                if (face) face->material = nullptr;
                _collectBtn->set_interactable(true);
                // The tutorial mask opens over the button only once there is something to collect,
                // so the player is never pointed at a dead button.
                if (_mapRoot && _mapRoot->guidancethreePoint && GameDataUtils::IsinGuidance &&
                    !inshowguidance) {
                    if (GameController* gc = GameController::_instance)
                        if (auto* mask = gc->OpenGuidanceUICtrl(face)) {
                            mask->SetCaption(Word("Guide_Collect"));
                            mask->hasClick = [] {
                                SDKSupervisorDemo::GADesignEvent("Guide_Gather1", {});
                            };
                        }
                    // Set whether or not a mask was opened, so the attempt is made once and not
                    // again on each turn.
                    inshowguidance = true;
                }
            }
        }
    } else {
        // Both big numbers are reduced to ints with the same unitlength, so that they can be set
        // against each other as a fraction.
        tempCurrentExp =
            GameDataUtils::getIntByUnit(GameDataUtils::_currentExp, GameDataUtils::unitlength);
        tempCurrentMaxExp = GameDataUtils::getIntByUnit(GameDataUtils::_currentLevelMaxExp,
                                                        GameDataUtils::unitlength);
        // 30 of 120 gives 0.25. A maximum of zero counts as an empty bar instead of dividing by
        // zero.
        tempfill = tempCurrentMaxExp != 0
                       ? static_cast<float>(tempCurrentExp) / static_cast<float>(tempCurrentMaxExp)
                       : 0.0f;
        platform::Log::Error("level mode: experience " + GameDataUtils::_currentExp.ToString() +
                             ", " + std::to_string(tempCurrentExp) + " of " +
                             std::to_string(tempCurrentMaxExp) + ", unit length " +
                             std::to_string(GameDataUtils::unitlength));
        // Experience may pass the maximum: 150 of 120 gives 1.25 and is cut to 1, so the bar stops
        // at its end and the button counts as full.
        float fill = std::clamp(tempfill, 0.0f, 1.0f);
        if (_FillImage) _FillImage->fillAmount = fill;
        if (_LevelUpBtn) {
            auto* face = _LevelUpBtn->gameObject()->GetComponent<Image>();
            bool full = fill >= 1.0f;
            // The face is only the look; the button is switched on or off below even if it has no
            // image.
            if (face) {
                if (full)
                    face->material = nullptr;
                else
                    ImageGrey::OnImageGrey(face);
            }
            _LevelUpBtn->set_interactable(full);
        }
    }
    // Scheduled in both modes, so a change of mode is picked up by the next turn without
    // restarting the loop.
    Schedule(&UIMainFactory::LoopShowCollectStr, 0.5f, "");
}

void UIMainFactory::LoopCheckShopAndBoostADS() {
    // The shop and boost lists are refreshed every two seconds while a video is ready. With none
    // ready they are left as they are, but the check itself goes on.
    if (SDKSupervisorDemo* sdk = SDKSupervisorDemo::_ins; sdk && sdk->HasVideoADS()) {
        Send("ShopCustonScrollCtrl");
        Send("UpdataBootScrollItem");
    }
    Schedule(&UIMainFactory::LoopCheckShopAndBoostADS, 2.0f, "LoopCheckShopAndBoostADS");
}

void UIMainFactory::OnShowCoinAnimation(CEventObj* payload) {
    // The payload decides where the flight goes, so without one nothing is played.
    if (!payload || !_coinAnimation) return;
    // A non-zero type flies to the diamond count and is passed on to the animation; zero, which
    // the luck panel's payouts send, flies coins to the cash.
    if (payload->GatherTypeAnim != 0)
        _coinAnimation->PlayCoinAnimation(endDiamondPos, diamondCollectEffects,
                                          payload->GatherTypeAnim);
    else
        _coinAnimation->PlayCoinAnimation(endCoinPos, coinCollectEffects, 0);
}
