// The achievements panel: the six achievements as a list, each with its progress and its
// collect buttons. While a rewarded video is ready the rows are refreshed every two seconds,
// so their five-fold offers come alive. The counters and the check of which rows can be
// collected are the factory map's. Once no video is ready any more, they are refreshed once
// more, so that no five-fold offer stands without a video behind it.
//
// Template "Prefabs/UI/UI_Achievements": "Panel/Text" (title), "Panel/Button_Close/Image"
// (the close button, with its caption "Text"), "Scroll View" (the list).
#pragma once

#include "data/AchievementRecords.h"
#include "framework/BaseView.h"
#include "framework/RecyclingList.h"

namespace platform {
class Animation;
class Button;
class Text;
}  // namespace platform

// The list of the six achievements, re-bound on "UpdataAchievementsScrollItem".
class AchivementsCustonScrollCtrl : public CommonWorkFlow::BaseController<AchievementOptionData> {
  public:
    void Awake() override;
    void Start() override;
};

class UIAchievements : public BaseView {
  public:
    static constexpr float kCloseDelaySeconds = 0.25f;

    platform::Text* _lebel = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Animation* closeBtnAnim = nullptr;
    platform::Text* _closeTex = nullptr;
    AchivementsCustonScrollCtrl* achivementsCustonScrollCtrl = nullptr;
    bool isclose = false;

    // Called by the game controller after opening the panel.
    void OnShow();
    void OnClose();
    // Every 2 s: while a video is ready, the rows are refreshed.
    void LoopCheckAds();

    void Awake() override;
    void Start() override;
    void OnEnter() override;
    void OnExit() override;
    // Escape: as the close button.
    void OnDismiss() override;

  private:
    bool videoWasReady_ = false;
};
