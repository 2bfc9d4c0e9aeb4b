// One row of the vehicle list, and the base of every other purchase row: a name, a second line,
// a picture and a buy button. A press buys once; holding the button buys again and again.
#pragma once

#include <memory>
#include <string>

#include "data/BallRecords.h"
#include "framework/Callback.h"
#include "framework/RecyclingList.h"

#include "ui/PointerEvents.h"

namespace BatchBuy {
struct Quote;
}
namespace platform {
class Animation;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

class UIOptionItem : public CommonWorkFlow::BaseCell<OptionData> {
  public:
    platform::Text* _lebel = nullptr;
    platform::Text* _LebelScend = nullptr;
    platform::Button* _btn = nullptr;
    platform::Animation* btnAnim = nullptr;
    platform::Text* _LebelBtnText = nullptr;
    platform::Image* _TipsImage = nullptr;
    platform::Image* ImageBtn = nullptr;
    platform::Image* _icon = nullptr;
    // Under the price: the level the batch of the list's switch leads to.
    platform::Text* _batchLevel = nullptr;

    std::shared_ptr<platform::Sprite> lvup, iconLock, iconUnlock, buttonNormal, buttonClick,
        redSprite, ICON_Unlock, vedioImage;

    int indexID = 0;
    OptionData _CurrentItem;
    float Count = 0;
    bool isup = true;

    void Awake() override;
    void Start() override;
    void UpdateContent(OptionData item) override;

    virtual void ItemAddEventTrigger();
    virtual void ItemAddEventTrigger(CommonWorkFlow::Callback<platform::BaseEventData&> fun1);
    virtual void OnItemPointDown(platform::BaseEventData& data);
    virtual void OnItemPointUp(platform::BaseEventData& data);
    virtual void OnItemPointExit(platform::BaseEventData& data);
    virtual void UpgradesEvent();
    virtual void OnBtnClick();

    // Puts the button back after a video offer, greyed or not.
    void RestoreItemStatus(bool isGrey);

  protected:
    // The hold timer: the press, then a purchase every 0.1 s after the first half second.
    void StartHold();
    void TimeCounter();
    void OnHoldPoint();
    // Button state from the record: owned, locked or buyable, and whether it can be afforded.
    void ApplyButtonState(const OptionData& item);
    void SetIcon(const std::shared_ptr<platform::Sprite>& sprite, float scale);
    // The price and level of the switch's batch on the button; `item` takes its affordability.
    void ShowBatch(const BatchBuy::Quote& quote, OptionData& item, bool singleLevel);

  private:
    bool triggersAdded_ = false;
};
