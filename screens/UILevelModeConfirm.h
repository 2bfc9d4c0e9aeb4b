// Asks before level mode is switched on, since it cannot be switched off again, and says what
// it does: income collected by itself, a level bar, a reward at each level up. "Switch on"
// runs the confirmation and closes; "Not now", the close button and Escape only close.
//
// Template "Prefabs/UI/UI_LevelModeConfirm": under "Panel_Confirm" the texts "Title" and
// "Text", the buttons "Button_Yes" and "Button_No" (captions "com/Text") and "Button_Close".
#pragma once

#include <functional>

#include "framework/BaseView.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class UILevelModeConfirm : public BaseView {
  public:
    platform::Text* titleText = nullptr;
    platform::Text* infoText = nullptr;
    platform::Button* yesButton = nullptr;
    platform::Text* yesText = nullptr;
    platform::Button* noButton = nullptr;
    platform::Text* noText = nullptr;
    platform::Button* closeButton = nullptr;

    // Called by the game controller right after opening the panel.
    void OnShow(std::function<void()> onConfirm);
    void OnYes();
    void OnNo();

    void Awake() override;

  private:
    std::function<void()> onConfirm_;
};
