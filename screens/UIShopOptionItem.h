// One row of the shop list. Its free-gem row gives 10 diamonds for a video: "Watch" while the
// host has one ready, "Loading..." (greyed) while not, followed every frame.
#pragma once

#include "framework/CEventObj.h"
#include "screens/UIOptionItem.h"

class UIShopOptionItem : public UIOptionItem {
  public:
    CommonWorkFlow::CEventObj cEvent;

    void Update() override;
    void UpdateContent(OptionData item) override;
    void OnItemPointDown(platform::BaseEventData& data) override;
    void OnItemPointUp(platform::BaseEventData& data) override;
    void OnItemPointExit(platform::BaseEventData& data) override;
    void UpgradesEvent() override {}
    void OnBtnClick() override;

  private:
    bool IsFreeGem() const { return _CurrentItem._mStrID == "FreeGem"; }
    // The video offer wears the red face.
    const std::shared_ptr<platform::Sprite>& Face() const;
    bool shownVideoReady_ = false;
};
