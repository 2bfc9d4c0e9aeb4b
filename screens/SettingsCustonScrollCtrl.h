// The settings list of the main screen's settings tab, each row with its icon: "Restore"
// opens the list of the saved game's backups, "Privacy Policy" the privacy policy,
// "Statistics" the statistics page and "Save Code" the export and import of the saved game.
// Its texts are looked up in the player's language, so they follow a language change.
#pragma once

#include <string>

#include "data/BallRecords.h"
#include "framework/RecyclingList.h"
#include "screens/UIOptionItem.h"

namespace platform {
class Sprite;
}

class SettingsCustonScrollCtrl : public CommonWorkFlow::BaseController<OptionData> {
  public:
    void Awake() override;
    void Start() override;
    void ReductionContentRectTransform() override;
    // Gives row `index` its icon and writes it back into the list.
    void SetItemData(OptionData data, int index, std::shared_ptr<platform::Sprite> sprite);
    // The refresh event's handler: the cells show the rows again.
    void upScrollItemData();
};

class UISettingsOptionItem : public UIOptionItem {
  public:
    void UpdateContent(OptionData item) override;
    void OnItemPointDown(platform::BaseEventData& data) override;
    void OnItemPointUp(platform::BaseEventData& data) override;
    void OnItemPointExit(platform::BaseEventData& data) override;
    // Nothing is bought in this list.
    void UpgradesEvent() override {}
    void OnBtnClick() override;
};
