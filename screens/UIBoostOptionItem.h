// One row of the boost list: instant cash and income multipliers, for diamonds or for a video
// (screens/BoostOffers.h says what each sells). The button of a video row says "Watch" while
// the host has a video ready and "Loading..." (greyed) while not; the two-hour fast cash shows
// its cool-down instead, and the income boost shows its remaining time as its second line.
// The row follows all of it every frame, so it never offers a video that is not there.
#pragma once

#include <memory>
#include <string>

#include "framework/CEventObj.h"
#include "screens/UIOptionItem.h"

class UIBoostOptionItem : public UIOptionItem {
  public:
    std::shared_ptr<platform::Sprite> tipads, tipgen;
    CommonWorkFlow::CEventObj cEvent;

    void Awake() override;
    void Update() override;
    void UpdateContent(OptionData item) override;
    void OnItemPointDown(platform::BaseEventData& data) override;
    void OnItemPointUp(platform::BaseEventData& data) override;
    void OnItemPointExit(platform::BaseEventData& data) override;
    // A press buys nothing by itself; the click does.
    void UpgradesEvent() override {}
    void OnBtnClick() override;

    // Where the row's picture is, for the diamonds' flight.
    platform::Vec2 IconPosition() const;

  private:
    bool IsVideoRow() const;
    // Video offers wear the red face, diamond offers the green one.
    const std::shared_ptr<platform::Sprite>& Face() const;
    void ShowVideoButton(bool ready);
    void ShowNormalButton();
    void ShowGreyButton(const std::string& caption);
    // The caption beside the tip icon, or across the whole button while the icon is hidden.
    void ShowTip(bool shown);
    // What the button showed at the last binding, to know when to bind again.
    bool shownCooling_ = false;
    bool shownVideoReady_ = false;
    bool shownBoostRunning_ = false;
    platform::Vec2 captionMin_, captionMax_;
};
