// The level-up panel: a free upgrade of one vehicle kind by ten levels at once, offered now and
// then after a purchase (MapRoot::FreetoUpgradeBall), taken for a video or 10 diamonds. It shows
// the kind's worth now and after the ten levels; once taken, the result view shows the new worth
// for a moment and the panel closes.
//
// The video button looks for a ready video every second ("FREE", or greyed "Loading"); the
// diamond button can be pressed only with at least 10 diamonds. A video's reward applies the
// upgrade once, even if the panel was left meanwhile; leaving the panel (its close button,
// Escape, quitting) takes nothing.
//
// Template "Prefabs/UI/UI_LevelUpgrade": "Panel_Select" with "ADSButton", "DiamondButton" (each
// with "com/Image" and "com/Text"), "CloseButton", "CommonImage" and "StrongerImage" (each
// with "Text"), "Title" and "Descript"; and "StrongerLevelUp" (the result) with "Text" and
// "Title".
#pragma once

#include "core/BigInteger.h"
#include "core/Math.h"
#include "framework/BaseView.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class UILevelUpgrade : public BaseView {
  public:
    platform::GameObject* Panel_Select = nullptr;
    platform::Button* ADSButton = nullptr;
    platform::Image* greyADSBtnImage = nullptr;
    platform::Image* greyVedioImage = nullptr;
    platform::Text* greyFreeText = nullptr;
    platform::Button* diamondButton = nullptr;
    platform::Image* greyDiamondBtnImage = nullptr;
    platform::Image* greyDiamondImage = nullptr;
    platform::Text* greyDiamondText = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Image* commonLevelImage = nullptr;
    platform::Text* commonLevelText = nullptr;
    platform::Image* strongerLevelImage = nullptr;
    platform::Text* strongerLevelText = nullptr;
    platform::Image* strongthLevelImage = nullptr;
    platform::Text* strongthLevelText = nullptr;

    int _UpgradedIndex = 0;
    platform::BigInteger _nextLevelPrice;  // the worth after the upgrade
    platform::BigInteger _nextLevelMoney;  // the price after the upgrade

    static constexpr int kVideoPlace = 10;
    static constexpr int kDiamondPrice = 10;
    static constexpr float kResultSeconds = 1.5f;

    void Awake() override;
    void OnDismiss() override;

    void ShowLevelUpgradePanel(int Index, const platform::BigInteger& currentMoney,
                               const platform::BigInteger& UpgradedMoney,
                               const platform::BigInteger& nextLevelMoney);
    // The video button: offered while a video is ready; runs every second while open.
    void CheckVedioState();
    void OnVideoButton();
    void OnDiamondButton();
    void OnCloseButton();
    // Shows the result for `t` seconds, then closes.
    void HideLevelUpgradePanel(float t);
    bool resultShown() const;

  private:
    void SetDiamondButton();
    void CloseWhenOnTop();
    bool shown_ = false;
    platform::Color videoOutline_, diamondOutline_;
};
