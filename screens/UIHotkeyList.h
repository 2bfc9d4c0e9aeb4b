// The list of the keyboard's shortcuts (screens/Hotkeys.h), in the player's language, with a
// line saying whether they are on. It offers nothing: Escape, F1, ? and its button close it.
//
// Template "Prefabs/UI/UI_HotkeyList": "Panel" with "Title", the lines "Lines/Line0" to
// "Lines/Line5" (each with "Key" and "What"), "State", and "Button_Close/Image" with its
// caption "Text".
#pragma once

#include <array>

#include "framework/BaseView.h"

namespace platform {
class Animation;
class Button;
class Text;
}  // namespace platform

class UIHotkeyList : public BaseView {
  public:
    static constexpr const char* kName = "UIHotkeyList";
    static constexpr int kLines = 6;

    // Opens the panel over whatever is shown; null when it cannot be made (logged).
    static UIHotkeyList* Open();

    void Awake() override;
    void Start() override;
    void OnEnter() override;
    void OnClose();
    // The texts in the current language.
    void ShowTexts();

  private:
    platform::Text* title_ = nullptr;
    platform::Text* state_ = nullptr;
    platform::Text* closeText_ = nullptr;
    platform::Button* close_ = nullptr;
    platform::Animation* panelAnim_ = nullptr;
    std::array<platform::Text*, kLines> keys_{};
    std::array<platform::Text*, kLines> whats_{};
};
