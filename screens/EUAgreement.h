// The agreement panel, before the first play in a data folder (PlayerPrompts.h says when): the
// privacy policy and the terms of service, each a link to its page, with accept and decline.
// Declining shows the second page: accept after all, or quit the game (the quit saves the
// progress as every quit does). Escape on the first page declines; on the second, it goes
// back to the first.
//
// Template "Prefabs/UI/EUAgreement": "Background_0" with "Title", "Message_1/Text",
// "Message_1/TextPrivacy", "Message_1/TextService" (links), "ContinueButton" and
// "CloseButton"; "Background_1" with "Title", "Message", "AgreeBut" and "ExitBut". Every
// button's caption is its child "Text".
#pragma once

#include "framework/BaseView.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class EUAgreement : public BaseView {
  public:
    platform::GameObject* m_MainPanel = nullptr;
    platform::GameObject* m_ContinuePanel = nullptr;
    platform::Button* m_ContinueBut = nullptr;
    platform::Button* m_CloseBut = nullptr;
    platform::Button* m_AgreeBut = nullptr;
    platform::Button* m_ExitBut = nullptr;
    platform::Button* privacyTextButton = nullptr;
    platform::Button* ServiceTextButton = nullptr;

    // Accept on the first page, decline on it, accept on the second page, quit.
    void Continue();
    void Close();
    void Agree();
    void Exit();
    // Shows the first page in the player's language.
    void OnShow();

    void Awake() override;
    void Start() override;
    void OnDismiss() override;

  private:
    void Texts();
    void Accepted();
};
