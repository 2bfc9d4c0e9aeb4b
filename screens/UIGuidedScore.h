// The rating panel: five stars. Five lead to the store page; fewer to a page where the player
// can write what would make the game better. What is typed there is not sent anywhere and not
// kept: it stays on this machine, and goes when the panel closes. Rating or sending means the
// game never asks again; "not now" counts, and the game asks again later (PlayerPrompts.h).
// Opened from the settings, it counts and sends nothing.
//
// Template "Prefabs/UI/UIGuidedScore": "BG/Button_Close", "Title", "shouzhi" (the pointing
// hand), "Panel_Scores" with "Text", "StarsList/stars (0)".."stars (4)" (each "starB", the
// touch area, and "starF", the filled star), "Star4lest" and "Star4More" (each with
// "TextTips/Text", "Button_nexttime" and "Button_Suggest", captions "com/Text"), and
// "Panel_Send" with "Text", "ImageBg/InputField" (with "Text" and "Placeholder") and
// "Button_Send".
#pragma once

#include <array>

#include "core/Math.h"
#include "framework/BaseView.h"

namespace platform {
class Animation;
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace platform

class UIGuidedScore : public BaseView {
  public:
    static constexpr platform::Vec2 kHandAtStars{252, 34};
    static constexpr platform::Vec2 kHandAtButton{174, -171};
    static constexpr float kShowingFlagSeconds = 0.5f;

    platform::Button* _btnClose = nullptr;
    platform::Button* _btn4lessNext = nullptr;
    platform::Button* _btn4lessSuggest = nullptr;
    platform::Button* _btn4moreNext = nullptr;
    platform::Button* _btn4moreGoogle = nullptr;
    platform::Button* _btnSend = nullptr;
    platform::Animation* _btnCloseAnim = nullptr;
    platform::Animation* _btn4lessNextAnim = nullptr;
    platform::Animation* _btn4lessSuggestAnim = nullptr;
    platform::Animation* _btn4moreNextAnim = nullptr;
    platform::Animation* _btn4moreGoogleAnim = nullptr;
    platform::Animation* _btnSendAnim = nullptr;
    std::array<platform::Image*, 5> _trigglers{};
    std::array<platform::Image*, 5> starsImages{};
    platform::GameObject* _star4less = nullptr;
    platform::GameObject* _star4More = nullptr;
    platform::GameObject* _panelSend = nullptr;
    platform::GameObject* shouzhi = nullptr;
    platform::GameObject* sendtext = nullptr;
    platform::Text* _lebel = nullptr;
    platform::Text* _star4lessTex = nullptr;
    platform::Text* _star4moreTex = nullptr;
    platform::Text* _star4lessTexNext = nullptr;
    platform::Text* _star4lessTexSuggest = nullptr;
    platform::Text* _star4MoreTexNext = nullptr;
    platform::Text* _sendLebal = nullptr;
    platform::Text* _sendBtntex = nullptr;
    platform::Text* _sendSuggestTex = nullptr;
    platform::Text* _scoresPlaneTex = nullptr;
    bool _isOnSetting = false;

    // Called after opening; `isOnSetting`: opened from the settings, not by the game's prompt.
    void OnShow(bool isOnSetting);
    // Star `index` (0 to 4) pressed: that many stars and the page that follows.
    void showStars(int index);
    void OnSend();
    void lessSuggest();
    void moreGoogle();
    void closePlane();
    void closeNextPlane();
    void RestSetOnly();

    void Awake() override;
    void Start() override;
    // Escape: as the close button.
    void OnDismiss() override;

  private:
    void Texts();
    platform::Text* rateText_ = nullptr;
    platform::GameObject* stars_ = nullptr;
    platform::InputField* input_ = nullptr;
};
