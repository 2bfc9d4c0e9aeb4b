// The gather panel: income reaches the player's cash through it. Three modes:
//   collect    the waiting income (or a level reward): gather it, or double it with a video
//   offline    what the factory earned while the app was away: gather it, or five times it
//              with a video (both also count as experience)
//   fast cash  a bought amount, shown at once, with one "Done!" button
// Gathering adds the amount to the cash, tells the main screen, sends the coins flying and
// closes the panel a moment later. The video button says "Loading..." and stays greyed until
// the host has a video ready, which it looks for every 0.1 s.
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
    std::string moneyNum, endNum, endUnit;

    // Called by the game controller right after opening the panel.
    void OnShow(const platform::BigInteger& money, bool isCollect);
    void OnShowFastCash(const platform::BigInteger& money);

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

  private:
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
};
