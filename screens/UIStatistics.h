// The statistics page, opened from the settings list: what the player has done (time played,
// lifetime cash, vehicles crushed and broken by tapping, collections, time at top speed,
// vehicles and parts owned, diamonds earned and spent, the best income per second) and the
// income per second now, broken down into the base income of the owned kinds and each
// multiplier that applies, with its time left, down to the total they multiply to
// (IncomeBreakdown.h). Every figure is read from the game's state as it stands and refreshed
// each second while the page is open. It offers nothing, so Escape and a quit just close it.
//
// Template "Prefabs/UI/UI_Statistics": under "Panel_Statistics" the "Title", the rows
// "Row_0".."Row_19" with "Name" and "Value" texts, and "Button_Close".
#pragma once

#include <string>
#include <vector>

#include "framework/BaseView.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class UIStatistics : public BaseView {
  public:
    static constexpr int kRows = 20;
    static constexpr float kRefreshSeconds = 1.0f;

    // One line of the page: a label key of the language tables and its figure.
    struct Line {
        std::string label;
        std::string value;
    };
    // What the page shows now, in its order.
    static std::vector<Line> Lines();

    static UIStatistics* Open();

    void Awake() override;
    void OnEnter() override;
    void OnExit() override;
    void Refresh();
    void LoopRefresh();

  private:
    platform::Text* title_ = nullptr;
    platform::Button* close_ = nullptr;
    std::vector<platform::GameObject*> rows_;
    std::vector<platform::Text*> names_, values_;
};
