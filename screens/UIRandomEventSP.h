// The special-event panel: a special buff ("Firepower", "RareMetals" or "Bomb") offered by the
// main screen. A new player's first two offers are free ("Free", no video icon); later ones
// cost a rewarded video ("Watch", greyed with "Loading..." until the host has one ready). The
// buff is granted once, when the choice is made or when the video's reward arrives, even if
// that is after the panel has closed; the panel then closes if it is still on top.
//
// Leaving a free offer without a choice (Escape, quitting) keeps it free for the next offer,
// where the close button declines it.
//
// Template "Prefabs/UI/UI_RandomEventSP": under "Panel_Luck" the button "Button" (caption
// "com/Text", video icon "com/Image"), "CloseButton", the picture "BuffImage", the texts
// "ContentText" and "Title".
#pragma once

#include <memory>
#include <string>

#include "core/Math.h"
#include "data/EventRecords.h"
#include "framework/BaseView.h"

namespace CommonWorkFlow {
class LogicScheduler;
}
namespace platform {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace platform

// One offer of a special buff; the reward of a video holds on to it.
struct SpecialBuffOffer {
    RandomContentText text;
    bool granted = false;
};

class UIRandomEventSP : public BaseView {
  public:
    static constexpr int kVideoPlace = 12;

    platform::Button* gatherButton = nullptr;
    platform::Text* btnText = nullptr;
    platform::GameObject* adsImage = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Image* buffImage = nullptr;
    platform::Text* contentText = nullptr;
    platform::Text* titleText = nullptr;

    RandomContentText randomEventSPText;
    bool _isNewPlayer = false;
    platform::Vec2 originBtnTextVec2;

    // Called by the game controller right after opening the panel.
    void InitRandomEventSP(const RandomContentText& text,
                           const std::shared_ptr<platform::Sprite>& buffSprite, bool isNewPlayer);
    void GatherButtonClick();
    void OnCloseButtonClick();
    // The video button follows the host while the offer costs a video.
    void loopCheckAdsShowStateSP();

    void Awake() override;
    void OnEnter() override;
    void OnExit() override;
    void OnDismiss() override;
    void OnQuitWhileOpen() override;

  private:
    // The event number of the offered kind in the design events: 3, 4 or 5.
    static std::string EventNumber();
    static void Grant(const std::shared_ptr<SpecialBuffOffer>& offer, UIRandomEventSP* panel);
    // A free offer left without a choice counts as not made.
    void GiveBackFreeOffer();
    void SetVideoButton(bool ready);
    CommonWorkFlow::LogicScheduler* Scheduler() const;

    std::shared_ptr<SpecialBuffOffer> offer_;
    platform::Color captionOutline_;
    bool shown_ = false;
};
