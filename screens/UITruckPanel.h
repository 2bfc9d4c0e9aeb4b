// The truck panel: every rewarded video watched here puts one more load on the truck (five at
// most); the first load sends it on an eight-hour delivery, which goes on while the game is
// closed. Once it has arrived, the button pays the award of all its loads at once and the
// truck is empty again. Five award items stand for the five loads; an item is marked once its
// load is on the truck, and holding it shows what it pays.
//
// The delivery itself (buff slot 4 and its countdown) is the factory map's; the panel only
// loads, pays and shows. A video's reward loads the truck even if the panel has been closed
// meanwhile. Leaving the panel (Escape, quitting) drops nothing: an arrived truck keeps its
// award until it is collected.
//
// Template "Prefabs/UI/UITruckPanel": "Panel_Truck" with "Title", "TimeText", "CloseButton/
// Image" (the close button), "TruckButton" (caption "com/Text", video icon "com/Image"),
// "AwardList" (five TruckAwardItem objects), "Tips" (how the truck works), "pickuptruck" (the
// truck's animation; its loads "Body/Load_0".."Body/Load_4", its effects "cat_trail",
// "cat_smoke", "cat_smoke1").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/Math.h"
#include "framework/BaseView.h"
#include "framework/CEventObj.h"

namespace platform {
class Animation;
class Button;
class EventTrigger;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace platform
class MapRoot;

// One award item: what one load pays, its description while held, its mark once loaded.
class TruckAwardItem : public platform::Component {
  public:
    platform::EventTrigger* awardETrigger = nullptr;
    platform::Text* awardText = nullptr;
    platform::GameObject* descriptObj = nullptr;
    platform::Text* descriptText = nullptr;
    platform::GameObject* maskObj = nullptr;
    platform::Animation* descriptAnim = nullptr;
    int itemID = 0;

    void Awake() override;
};

class UITruckPanel : public BaseView {
  public:
    static constexpr int kVideoPlace = 20;
    static constexpr float kDiamondFlightDelay = 0.55f;

    platform::Button* truckButton = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Vec2 originButtonTextPos;
    platform::Image* ADSImage = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* timeText = nullptr;
    std::vector<TruckAwardItem*> truckAwardItem;
    platform::Animation* carAnimation = nullptr;
    std::vector<platform::ParticleSystem*> particleArray;
    std::vector<platform::GameObject*> productionsObj;
    MapRoot* _mapRoot = nullptr;
    std::string timeTextOrderStr;
    std::vector<std::string> timeTextArrvalStr;
    CommonWorkFlow::CEventObj cEvent;

    // Called by the game controller after opening the panel.
    void OnShow();
    void OnTruckButtonClick();
    void OnCloseButtonClick();
    void InitAwardItemInfo(int i);
    // Every second while the panel is open: load, collect or full.
    void LoopADSButtonState();
    // The truck emptied: no loads shown, no countdown.
    void RestoreTruckInfo();
    // What `loads` loads pay: cash (thousandths), diamonds, and whether "Truck4Multi" starts.
    struct Award {
        platform::BigInteger cash;
        int diamonds = 0;
        bool truckMulti = false;
    };
    static Award AwardFor(int loads, const platform::BigInteger& incomePerSecond);
    void GainAward();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnter() override;
    void OnExit() override;
    // Escape: as the close button.
    void OnDismiss() override;

  private:
    void PlayTruck(bool on);
    void ShowLoads(int loads);
    void OnVideoReward();
    void SetCaption(const std::string& text, bool atCentre);
    platform::Image* buttonFace_ = nullptr;
    platform::Text* tipsText_ = nullptr;
};
