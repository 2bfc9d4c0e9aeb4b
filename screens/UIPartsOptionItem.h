// One row of the upgrades list: a machine part, its value and the price of its next level. The
// part the factory offers for free shows a video button; its reward buys the level.
#pragma once

#include "screens/UIOptionItem.h"

class MapRoot;

class UIPartsOptionItem : public UIOptionItem {
  public:
    MapRoot* _mapRoot = nullptr;

    void Awake() override;
    void UpdateContent(OptionData item) override;
    void ItemAddEventTrigger() override;
    void OnItemPointDown(platform::BaseEventData& data) override;
    void UpgradesEvent() override;

    void PartsItemPointDown(platform::BaseEventData& data);
    // The offered part's video look while a video is ready, refreshed every second.
    void VedioToUpgrade();

  private:
    bool IsOfferedPart() const;
};
