// The dashboard panel, opened from the main screen's gauge: each video watched here raises the
// income boost "CashX2" by one step (more time, a higher multiplier) and turns the needle to
// that step. Five steps: the button promises 30, 60, 90, 120 and again 120 more minutes.
//
// The button looks for a ready video every half second while the panel is open: greyed with
// "Loading..." until there is one. A video's reward raises the boost even if the panel was
// closed meanwhile, and only once per video asked for.
//
// Template "Prefabs/UI/UIDashboard": "Panel/Title", "Panel/Descript", "Panel/NeedleParent" with
// its "Needle" (an Animation), "Panel/TimeText", "Panel/Button" with "com/Text" and
// "com/Image", "Panel/CloseButton", and "Panel/Multiple" (the multiplier now running); the
// component's field "angleArrays" is the needle's angle for each step.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "framework/BaseView.h"

namespace platform {
class Animation;
class Button;
class Image;
class Text;
class Transform;
class Tween;
}  // namespace platform

class UIDashboard : public BaseView {
  public:
    platform::Text* _lebel = nullptr;
    platform::Text* _btContent = nullptr;
    platform::Transform* needleImage = nullptr;
    platform::Animation* _needleAnimation = nullptr;
    platform::Text* profitTimeText = nullptr;
    platform::Button* ADSPlayButton = nullptr;
    platform::Image* adsButtonImage = nullptr;
    platform::Text* adsButtonText = nullptr;
    platform::Image* adsImage = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Text* multipleText = nullptr;
    std::vector<float> angleArrays;
    std::array<int, 5> profitTimeArrays{0, 30, 60, 90, 120};
    std::string loadstr;

    static constexpr int kVideoPlace = 10;

    void Deserialize(platform::FieldReader& f) override;
    void Awake() override;
    void Update() override;
    // Escape closes it as its close button does.
    void OnDismiss() override;

    void InitNeedleState();
    // The video button: offered while a video is ready; runs every 0.5 s while open.
    void loopCheckDashboardADSButton();
    void OnAdsButton();
    void OnCloseButton();

  private:
    // The boost's step now (slot 2's level).
    static int Step();
    void TurnNeedle(float angle);
    void ShowMultiple();
    void OnReward();
    void GreyButton();
    std::weak_ptr<platform::Tween> needleTween_;
    platform::Color adsOutline_;
};
