// The luck panel: what the special project carried down the line. Three events:
//   "4Multi", "8Multi"  four or eight times the income for a while, for a rewarded video
//   "FreeMoney"         a sum of money (the income of FreeMoneyTime seconds): take it, raise it
//                       for free (FreeMoneyMulti) or raise it more for a video (FreeMoneyMulti1)
// Any choice disables every button at once and the panel closes half a second later, so a
// second press in that time does nothing. A video's reward may arrive after the panel has
// closed, or after it shows another event: it pays what was offered when it was asked for,
// once, however often the host reports it. Closing a free-money event still pays the sum
// plainly; so do Escape and quitting while it is shown.
//
// Template "Prefabs/UI/UI_Luck": under "Panel_Luck" the texts "Title", "Text", "MoneyText",
// the picture "Image", the buttons "Button" (video, caption "com/Text"), "ButtonNo" (diamonds,
// hidden in every event: "Image", "Text (1)", "Text"), "Button_Close", and the free-money group
// "FreeMoney" with "Button" and "ADSButton" (caption "com/Text"). Each button has an Animation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/Math.h"
#include "data/EventRecords.h"
#include "framework/BaseView.h"
#include "framework/CEventObj.h"

namespace CommonWorkFlow {
class LogicScheduler;
}
namespace platform {
class Animation;
class Button;
class Image;
class Text;
}  // namespace platform

// One showing of the luck panel: the event and its base sum, and whether anything has been
// paid for it. A video's reward holds on to it.
struct LuckOffer {
    RandomContentText tex;
    platform::BigInteger money;
    bool paid = false;
};

class UILuck : public BaseView {
  public:
    static constexpr int kVideoPlace = 8;
    static constexpr float kCloseDelaySeconds = 0.5f;
    static constexpr float kPollSeconds = 0.1f;

    platform::Text* Title = nullptr;
    platform::Text* sendTitle = nullptr;
    platform::Image* itemImage = nullptr;
    platform::Text* MoneyText = nullptr;
    platform::Button* buttonADS = nullptr;
    platform::Animation* buttonADSAnim = nullptr;
    platform::Text* buttonADSText = nullptr;
    platform::Button* buttonNo = nullptr;
    platform::Animation* buttonNoAnim = nullptr;
    platform::Image* diamondImage = nullptr;
    platform::Text* buttonNoText = nullptr;
    platform::Text* buttonDiamondX5Text = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Animation* closeBtnAnim = nullptr;
    platform::Button* freeButton = nullptr;
    platform::Animation* freeButtonAnim = nullptr;
    platform::Button* freeADSButton = nullptr;
    platform::Animation* freeButtonADSAnim = nullptr;
    platform::Text* freeADSBUttonText = nullptr;

    RandomContentText _currentTex;
    platform::BigInteger _money;
    // The event's number in the design events: 2 "4Multi", 3 "FreeMoney", 4 "8Multi".
    int aplaceID = 0;
    CommonWorkFlow::CEventObj cEvent;

    // Called by the game controller right after opening the panel.
    void ShowInit(const RandomContentText& tex);
    // The free-money sum for the income now: income per second times FreeMoneyTime.
    static platform::BigInteger FreeMoneyBase();

    // The buttons.
    void OncloseBtn();
    void OnbuttonADS();
    void OnbuttonNo();
    void OnFreeButtonClick();
    void OnFreeADSButtonClick();

    // Video-readiness polls: the multiplier's video button until a video is ready, the free
    // video button for as long as the panel is open.
    void loopCheckAdsShowStateLuck();
    void loopFreeAdsShowStateLuck();
    // No second choice: every button off, the polls stopped, the panel closed in half a second.
    void ReSetRandom();
    // A choice has been made and the panel is about to close.
    bool closing() const { return closing_; }

    void Awake() override;
    void OnEnter() override;
    void OnExit() override;
    // Escape is the close button: a free-money sum is paid plainly.
    void OnDismiss() override;
    void OnQuitWhileOpen() override;

  private:
    CommonWorkFlow::LogicScheduler* Scheduler() const;
    std::string EventKey(const char* what) const;
    // Pays `factor` times the offer's sum into the cash, once; false when it was paid before.
    bool PayFreeMoney(const std::shared_ptr<LuckOffer>& offer, float factor, bool upGentext);
    // Closes the panel if it still shows `shown` and is on top; else waits until it is.
    void CloseWhenOnTop(const std::weak_ptr<LuckOffer>& shown);
    void SetVideoButton(platform::Button* button, platform::Text* caption, bool ready);
    // A button and what is drawn on it, greyed or in its own colours.
    void SetGrey(platform::Button* b, bool grey);
    void PlayPress(platform::Animation* anim);

    std::shared_ptr<LuckOffer> offer_;
    // The buttons' captions and their own outline colours, put back when they are usable.
    struct CaptionLook {
        platform::Button* button;
        platform::Text* caption;
        platform::Color outline;
    };
    std::vector<CaptionLook> outlines_;
    bool closing_ = false;
    bool shown_ = false;
};
