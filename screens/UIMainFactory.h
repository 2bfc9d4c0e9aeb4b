// The head-up screen over the production line for the whole run: cash, collected income and
// diamonds, the collect and speed-up buttons, the buttons of the other panels, the sound switch,
// the five sliding tab panels with their lists, and the status widgets. It learns of changes
// through events and its own scheduler loops, and leaves every game rule to the factory map.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/Math.h"
#include "core/Object.h"
#include "data/BallRecords.h"
#include "data/EventRecords.h"
#include "framework/BaseView.h"
#include "framework/CEventObj.h"
#include "framework/LogicScheduler.h"
#include "framework/RecyclingList.h"

namespace platform {
class Animation;
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace platform
namespace CommonWorkFlow {
class LogicScheduler;
}

class CustonScrollCtrl;
class DropCameraScroll;
class GatherAnimationController;
class LumTweenRectTranPosition;
class MapRoot;
class PatrsCustonScrollCtrl;
class SingleParticleSysCtrl;
class UI_BuffView;

class UIMainFactory : public BaseView {
  public:
    // ---- Top bar ------------------------------------------------------------------------
    platform::RectTransform* tranTop = nullptr;
    platform::GameObject* topPanle = nullptr;
    platform::GameObject* uiLevelUp = nullptr;
    platform::Text* _currentMoney = nullptr;
    std::vector<SingleParticleSysCtrl*> coinCollectEffects;
    platform::Button* _collectBtn = nullptr;
    platform::Animation* _collectBtnAnim = nullptr;
    platform::Text* _collectMoney = nullptr;
    platform::Text* _topGathertex = nullptr;
    platform::Text* _collectTopTips = nullptr;
    platform::Text* _currentDiamond = nullptr;
    std::vector<SingleParticleSysCtrl*> diamondCollectEffects;
    platform::Image* musicOn = nullptr;
    platform::Image* musicOff = nullptr;
    platform::Button* _buttonLevelMode = nullptr;
    platform::Text* _currentMoney2 = nullptr;
    platform::Text* _collectLevel = nullptr;
    platform::Button* _LevelUpBtn = nullptr;
    platform::Animation* _LevelUpBtnAnim = nullptr;
    platform::Text* _currentDiamond2 = nullptr;
    platform::Image* _FillImage = nullptr;

    // ---- Buttons beside the line --------------------------------------------------------
    platform::Button* _AddSpeedBtn = nullptr;
    platform::Animation* _AddSpeedBtnAnim = nullptr;
    std::vector<platform::Animation*> btnClickAnim;
    platform::Text* _quckText = nullptr;
    platform::Animation* uiAchievementAnim = nullptr;
    platform::Image* uiAchievementNormal = nullptr;
    platform::Image* uiAchievementHas = nullptr;
    platform::Animation* uiDashboardAnim = nullptr;
    GatherAnimationController* _coinAnimation = nullptr;
    DropCameraScroll* DropCtrl = nullptr;

    // ---- Tab panels, in the order settings, shop, boost, upgrades, vehicle ----------------
    enum Tab { Settings = 0, Shop, Boost, Upgrades, Vehicle, TabCount };
    std::array<LumTweenRectTranPosition*, TabCount> tabRects{};
    std::array<platform::Image*, TabCount> tabMasks{};
    std::array<CommonWorkFlow::BaseController<OptionData>*, TabCount> tabLists{};
    LumTweenRectTranPosition*& _rectSetting = tabRects[Settings];
    LumTweenRectTranPosition*& _rectShop = tabRects[Shop];
    LumTweenRectTranPosition*& _rectBoost = tabRects[Boost];
    LumTweenRectTranPosition*& _rectUpgrades = tabRects[Upgrades];
    LumTweenRectTranPosition*& _rectVehicle = tabRects[Vehicle];
    PatrsCustonScrollCtrl* patrsCustonScrollCtrl = nullptr;
    CustonScrollCtrl* vehicleScrollCtrl = nullptr;
    platform::Text* _shopTex = nullptr;
    platform::Text* _boostTex = nullptr;
    platform::Text* _upgradesTex = nullptr;
    platform::Text* _vehicleTex = nullptr;
    platform::Image* UpgradesExclamation = nullptr;
    platform::Image* VehicleExclamation = nullptr;

    // ---- Status widgets ---------------------------------------------------------------------
    std::vector<UI_BuffView*> uI_BuffViews;
    platform::Image* AlarmTips = nullptr;
    platform::GameObject* dashWindow1 = nullptr;
    platform::Text* _dashboradTex = nullptr;
    platform::GameObject* dashWindow2 = nullptr;
    platform::Text* mutipleDashText = nullptr;
    platform::Text* timeDashText = nullptr;
    platform::Transform* needleTransform = nullptr;
    platform::Animation* needleAnim = nullptr;
    platform::Text* truckText = nullptr;
    platform::Image* truckImage = nullptr;
    platform::Image* truckFillImage = nullptr;
    platform::Image* truckOriginImage = nullptr;
    platform::RectTransform* randomEventSPtrans = nullptr;
    platform::Image* randomEventSPFill = nullptr;
    platform::Image* randomEventSPBuffImage = nullptr;
    platform::Color alarmColor;
    std::array<float, 5> needleAngleArrays{78, 42.5f, 0, -42.5f, -78};
    std::array<std::shared_ptr<platform::Sprite>, 5> truckSpirte{};
    float countRandomEventSPFill = 0;
    std::vector<std::string> allWeightStr;
    int randomIndex = 0;
    RandomContentText randomEventSPText;
    std::shared_ptr<platform::Sprite> _buffSprite;

    // ---- State --------------------------------------------------------------------------
    bool isLevelMode = false;
    bool isOpenUIGather = false;
    bool inshowguidance = false;
    std::int64_t tempCurrentExp = 0, tempCurrentMaxExp = 0;
    float tempfill = 0;
    CommonWorkFlow::LogicScheduler* _mScheduler = nullptr;
    MapRoot* _mapRoot = nullptr;
    platform::Vec2 endCoinPos, endDiamondPos;

    void Awake() override;
    void Start() override;
    void OnEnter() override;
    // The main screen stays for the whole run: Escape and quitting never close it.
    void OnDismiss() override {}
    // The status widgets follow the buffs; Escape closes the panel on top its own way, or else
    // the open tab panel, as a desktop game does; not while a video plays over the game.
    void Update() override;

    void LanguageSetting();
    // Where the coins and diamonds fly: the counters' points, on the other side of the screen
    // where the interface reads right to left (screens/UIMainFactoryFlights.cpp).
    void SetFlightEnds();
    // Level mode on: the level-mode top bar instead of the normal one, from now on.
    void OnLevelMode();
    // Money texts and tips.
    void UpdateOnlyCollectMoney();
    void ShowGatherTips(const platform::BigInteger& money);
    void RefreshPurchaseStates();
    // The tab panels: exactly one or none is open.
    void MovingRectCheck(Tab panel);
    void RectPlayReverse(Tab panel);
    bool IsTabOpen(Tab panel) const;
    // ---- Status widgets (UIMainFactoryStatus.cpp) ----------------------------------------
    // The buff views, the alarm, the gauge and the truck countdown, from the buff slots.
    void RefreshStatusWidgets();
    // The truck button's state: an award waiting, a truck on its way, or no truck.
    void TheInfoOfTruck();
    // The sprite "Buff0" followed by `n`, kept as the picture of the special-event offer.
    std::shared_ptr<platform::Sprite> LoadTexturePackageImage(int n);
    // The special-event offer: shown on "AppearSpBUff" with a kind drawn by weight, counting
    // down while a video is ready, taken by a press.
    void OnAppearSpBUff();
    RandomContentText RandomSpBUff();
    // The kind (index into `weights`) a draw `r` from 0 to the weights' sum picks; -1 for none.
    static int SpecialKindForDraw(const WeightTable& weights, float r);
    void LoopAppearSpBUffCoolDown();
    void OnRandomEventSPDown();

    // ---- Level mode (UIMainFactoryLevelMode.cpp) ----------------------------------------
    // The top bar's level-mode button asks first; confirmed, the mode is kept for good (it is
    // saved with the player's progress and back at the next start).
    void OnLevelModeButton();
    // The button is offered once the tutorial is over and until the mode is on.
    void RefreshLevelModeButton();

  private:
    void FindChildren();
    void AttachControls();
    void RegisterEvents();
    void LoopShowCollectStr();
    void LoopCheckShopAndBoostADS();
    void OnGatherMoney(CommonWorkFlow::CEventObj* payload);
    void OnUpdateTextMoney(CommonWorkFlow::CEventObj* payload);
    void OnUpGentext();
    void OnShowCoinAnimation(CommonWorkFlow::CEventObj* payload);
    void OnGuidanceOpenVehicle();
    void ShowMoneyTexts();
    void SetSoundIcons(bool on);
    void AttachStatusControls();
    void SetUpLevelMode();
    void LevelModeLanguage();
    // A player who chose level mode in an earlier run finds it on.
    void RestoreLevelMode();
    void EnterLevelMode();
    void ShowLevelModeTexts();
    // What the status widgets showed last, so that a frame without change costs no text work.
    struct StatusShown;
    std::shared_ptr<StatusShown> statusShown_;
    // A timer tied to this screen: `fn` is a member function or a callable taking
    // `UIMainFactory&`. A template, so that the callable is kept in the timer itself.
    template <class F>
    void Schedule(F fn, float delay, std::string_view key) {
        if (_mScheduler) _mScheduler->Schedule(this, std::move(fn), delay, key);
    }
};
