// The settings list of the main screen's settings tab, each row with its icon: "Restore"
// opens the list of the saved game's backups, "Privacy Policy" the privacy policy, then the
// number notation and the keyboard's shortcuts, "Statistics" the statistics page and "Save
// Code" the export and import of the saved game. Its texts are looked up in the player's
// language, so they follow a language change. The notation row's button names the notation
// and moves it on (letters, scientific, engineering), its second line shows an amount in it,
// and every amount on the screens follows at once; the keys row switches the shortcuts on and
// off.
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
