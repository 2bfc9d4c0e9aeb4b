// One row of the achievements list: the achievement's name, the progress of its counter
// against the current level's target, the level's diamonds, and two buttons while the target
// is reached: collect, or collect five times as much for a rewarded video. Collecting moves the
// achievement to its next level; the last level shows "MAX" and nothing more to collect.
//
// Rows are recycled as the list scrolls, so a row only shows a record; the collection itself
// goes by the achievement's id, and a video's reward pays only the level it was asked for (it
// pays nothing if that level was collected meanwhile). Two presses within half a second
// collect once.
//
// Template "Prefabs/UI/UIMainFactorySon/Achievements/UIAchievementsItem": "Panel/Text_Title",
// "Panel/Text_Achieve", "Panel/Reward/Text", "Panel/Reward/Image", "Button_Gather" (with
// "Text", "Image"), "Button_Double" (with "Text", "Image", "Image (1)": the video icon).
#pragma once

#include <string>

#include "core/BigInteger.h"
#include "core/Math.h"
#include "data/AchievementRecords.h"
#include "framework/CEventObj.h"
#include "framework/RecyclingList.h"

namespace platform {
class Animation;
class Button;
class Image;
class Text;
}  // namespace platform

class UIAchievementsOptionItem : public CommonWorkFlow::BaseCell<AchievementOptionData> {
  public:
    static constexpr int kVideoPlace = 11;
    static constexpr int kVideoFactor = 5;
    static constexpr float kPressGuardSeconds = 0.5f;

    platform::Text* _mainTitle = nullptr;
    platform::Text* _textAchieve = nullptr;
    platform::Text* _rewardText = nullptr;
    platform::Image* PanelDiamondImage = nullptr;
    platform::Button* _normalBtn = nullptr;
    platform::Animation* _normalBtnAnim = nullptr;
    platform::Text* _normalBtnText = nullptr;
    platform::Image* _normalBtnImgae = nullptr;
    platform::Button* _doubleBtn = nullptr;
    platform::Animation* _doubleBtnAnim = nullptr;
    platform::Text* _doubleBtnText = nullptr;
    platform::Image* _doubleBtnImage = nullptr;
    platform::Image* _doubleBtnImage2 = nullptr;
    int aplaceID = 0;
    CommonWorkFlow::CEventObj cEvent;
    std::string _strGather, _strLoading;
    AchievementOptionData _CurrentItem;
    bool isClick = false;

    void UpdateContent(AchievementOptionData item) override;
    void onNormalClick();
    void onDoubleClick();
    // Pays `diamonds` for the bound achievement and moves it to its next level.
    void AddDiamond(int diamonds);

    // The achievement's number in design events (1 to 6; 0 for an unknown id).
    static int AchievementNumber(const std::string& id);
    // "$1.5K/$1K earned" for lifetime cash, "12/50 vehicles" for the others; "MAX" at the end.
    static std::string ProgressText(const AchievementOptionData& row);
    // Collects level `level` of achievement `id`: `diamonds` paid, the next level set. False
    // (nothing paid) when the achievement is not at that level, not collectable or at MAX.
    static bool Collect(const std::string& id, int level, int diamonds);

    void Awake() override;
    void OnEnable() override;

  private:
    // The press guard, then the collection by `factor`.
    void Press(int factor);
    void FlyDiamonds();
};
