// The gather panel: income reaches the player's cash through it. Three modes:
//   collect    the waiting income (or a level reward): gather it, or double it with a video
//   offline    what the factory earned while the app was away: gather it, or five times it
//              with a video (both also count as experience)
//   fast cash  a bought amount, shown at once, with one "Done!" button
// Gathering adds the amount to the cash, tells the main screen, sends the coins flying and
// closes the panel a moment later. The video button says "Loading..." and stays greyed until
// the host has a video ready, which it looks for every 0.1 s.
//
// The panel pays exactly the number it shows. A collection of the waiting income takes that
// number out of it, so what the line earns while the panel is open waits for the next one.
// A video's reward pays what was offered when the video was asked for, even if it arrives
// after the panel has moved on or was gathered once meanwhile (then it pays the difference).
// Leaving the panel without a choice (Escape, quitting) never drops what it offers: waiting
// income stays waiting, offline income and fast cash are paid plainly.
//
// Template "Prefabs/UI/UI_Gather": "Panel_Gather" with "Text" (title), "Money" (the amount)
// and the buttons "Button_Gather", "Button_Double", "Button_GatherFastOnly", each with an
// Animation and a caption "com/Text"; the double button also has its video icon "com/Image".
#pragma once

#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "core/Math.h"
#include "framework/BaseView.h"
#include "framework/CEventObj.h"

namespace CommonWorkFlow {
class LogicScheduler;
}
namespace platform {
class Animation;
class Button;
class Image;
class Sprite;
class Text;
class Tween;
}  // namespace platform

enum class GatherMode { Collect, Offline, FastCash };

// What one showing of the panel offers; the reward of a video asked for it holds on to it.
struct GatherOffer {
    platform::BigInteger amount;  // the number on the panel
    GatherMode mode = GatherMode::Collect;
    bool fromWaitingIncome = false;  // taken out of the waiting income when paid
    platform::BigInteger paid;       // what has reached the cash so far
};

class UIGather : public BaseView {
  public:
    // Video places of the two offers, and what they pay.
    static constexpr int kCollectVideoPlace = 6;
    static constexpr int kOfflineVideoPlace = 7;
    static constexpr int kCollectVideoFactor = 2;
    static constexpr int kOfflineVideoFactor = 5;

    platform::Button* _mGather = nullptr;
    platform::Animation* _mGatherAnim = nullptr;
    platform::Button* _mGatherDouble = nullptr;
    platform::Animation* _mGatherDoubleAnim = nullptr;
    platform::Button* _mGatherFastOnly = nullptr;
    platform::Animation* _mGatherFastOnlyAnim = nullptr;
    platform::Text* _mGatherText = nullptr;
    platform::Text* _mGatherDoubleText = nullptr;
    platform::Text* _mGatherFastOnlyText = nullptr;
    platform::Image* adsImage = nullptr;
    platform::Text* _mtopLabel = nullptr;
    platform::Text* _mGlodLabel = nullptr;

    std::shared_ptr<platform::Sprite> normalSprite;
    platform::Color normalColor;
    platform::Color _mGlodLabelNormalColor;
    CommonWorkFlow::CEventObj cEvent;

    platform::BigInteger _money;
    bool _isCollect = false;
    float startNum = 0;
    // The amount's text as every screen writes it ("$12.3K"), its number and its unit.
    std::string moneyNum, endNum, endUnit;

    // Called by the game controller right after opening the panel. `fromWaitingIncome`: the
    // amount is the income waiting at the collect button, which it leaves when paid.
    void OnShow(const platform::BigInteger& money, bool isCollect, bool fromWaitingIncome = false);
    void OnShowFastCash(const platform::BigInteger& money);
    // The offer now showing (none before the first showing).
    const GatherOffer* offer() const { return offer_.get(); }
    // A video was asked for the offer now showing and has not ended.
    bool videoPending() const;

    // The buttons.
    void OnGather();
    void OnDoubleGather();
    void OnGatherFastOnly();

    // Counts the amount text up from 0 over a second, keeping its unit.
    void GatherNumAnimation(const platform::BigInteger& money, int decimalPlace);
    // Offers the video while one is ready; else shows "Loading..." and looks again.
    void loopCheckAdsShowState();
    void Gather();
    void ResetUI();

    void Awake() override;
    void OnEnter() override;
    void OnExit() override;
    // Escape: waiting income stays waiting, offline income and fast cash are paid plainly.
    void OnDismiss() override;
    void OnQuitWhileOpen() override;

  private:
    // Pays `factor` times the offer, less what it has already paid; false when nothing was
    // left to pay. The events and the coin flight follow; the panel closes if `offer` is the
    // one it shows.
    bool Pay(const std::shared_ptr<GatherOffer>& offer, int factor);
    void OnVideoReward(const std::shared_ptr<GatherOffer>& offer);
    // Closes at once, nothing paid, and tells the main screen the collection is over.
    void CloseWithoutPaying();
    CommonWorkFlow::LogicScheduler* Scheduler() const;
    // The tutorial is at its gather step (the map's guidancethreePoint while it runs).
    static bool AtTutorialGatherStep();
    void EnableDoubleButton();
    void DisableDoubleButton();
    // The text drawn for the counted number: one decimal, then the unit.
    std::string CountedText(float value) const;
    // Icon and caption change sides on the video button for right-to-left languages.
    void LayOutVideoCaption();
    void StopNumberAnimation();

    platform::Vec2 iconPos_, captionPos_;
    platform::Color captionOutline_;
    platform::Image* doubleFace_ = nullptr;
    bool shown_ = false;
    std::weak_ptr<platform::Tween> numberTween_;
    // The decimals the amount's text shows (0 or 1): the count shows as many.
    int countDecimals_ = 1;
    std::shared_ptr<GatherOffer> offer_;
    std::weak_ptr<GatherOffer> videoOffer_;
};
