// The settings panel: the sound switch, the language page with the nine languages (each
// labelled in its own language), the privacy policy, the rating panel and the game's social
// page. Choosing a language stores it under "mLanguage", loads its texts and sends
// "UIMainLanguageSetting", on which every open screen and panel shows its texts anew; the
// panel itself comes back to its first page in the new language. The sound switch is the
// same as the main screen's, and both show the same state.
//
// Template "Prefabs/UI/UI_Setting": "Button_Close"; "Panel_Setting" with "Title" and the
// buttons "Button_Sound" (icons "Icon", "Icon_1"), "Button_Language", "Button_Privacy",
// "Button_Evaluate", "Button_FaceBook", each with its "Text"; "Panel_Language" with "Title",
// "Button_Back" and the nine toggles under "SelectArea", in the order of kLanguageCodes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/BaseView.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace platform

class UI_SettingPlane : public BaseView {
  public:
    // The toggles' languages by position, and the system language each stands for.
    static constexpr std::array<const char*, 9> kLanguageCodes = {"EN", "CN",  "FR", "JP", "DE",
                                                                  "KR", "NED", "AR", "RU"};
    static constexpr std::array<const char*, 9> kSystemLanguages = {
        "English", "Chinese", "French", "Japanese", "German",
        "Korean",  "Dutch",   "Arabic", "Russian"};

    platform::Button* _btnClose = nullptr;
    platform::Button* _privacy = nullptr;
    platform::Button* _language = nullptr;
    platform::Button* _musicBtn = nullptr;
    platform::Button* evaluateButton = nullptr;
    platform::Button* facebookButton = nullptr;
    platform::Image* musicOn = nullptr;
    platform::Image* musicOff = nullptr;
    platform::GameObject* normalPlane = nullptr;
    platform::GameObject* lanuagePlane = nullptr;
    std::vector<platform::Toggle*> LanuageToggles;
    platform::Text* _lebel = nullptr;
    platform::Text* _evalTex = nullptr;
    platform::Text* _soundTex = nullptr;
    platform::Text* _langTex = nullptr;
    platform::Text* _langPlaneTex = nullptr;
    platform::Text* evaluateText = nullptr;
    platform::Text* faceBookText = nullptr;

    // Called by the game controller after opening the panel.
    void Onshow();
    void OnlanguageToggleChange(bool ison);
    // Plays in the language of system language `_language` ("German", "Chinese", ...).
    void SettingLanguage(const std::string& _language);
    void ClosePlane();
    void OnPrivacy();
    void OnEvaluate();
    void OnFaceBook();
    void OnclickMusic();
    void OpenLanguageWin();
    // Back from the language page without choosing.
    void CloseLanguageWin();

    void Awake() override;

  private:
    void ShowSound(bool on);
    // After a press on a language: still on the language page means no change was made.
    void BackIfUnchanged();
    platform::Text* currentLanguage_ = nullptr;
};
