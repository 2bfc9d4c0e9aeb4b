// The automatic player's way with the reward offers of the lists and their panels, as a
// sensible player takes them: the free gems for a video (from the boost list and the shop in
// turn), the two-hour fast cash and the income boost when a video is ready, a permanent
// multiplier as soon as the diamonds cover it and now and then a day of fast cash for
// diamonds; the dashboard raised a step or more while videos come; the free part level; and
// the level-up panel's ten free levels, by video or for 10 diamonds; and a panel nobody takes
// anything from, left on top for ten seconds, is closed with Escape. It only looks at the
// screen and says what to press; the automatic player presses it.
#pragma once

#include <optional>
#include <string>

#include "core/Math.h"

namespace platform {
class GameObject;
}

class AutoplayLists {
  public:
    // A press at `at`, or a drag from it by `by` over `seconds`; or, while a panel waits for a
    // video or shows its result, nothing at all (`wait`), not even the other things to do.
    struct Action {
        platform::Vec2 at;
        platform::Vec2 by;
        float seconds = 0;
        const char* why = "";
        bool wait = false;
        bool escape = false;  // the Escape key instead of a press
    };
    // What to do next for these offers; nothing when none wants doing now.
    std::optional<Action> Next();

  private:
    std::optional<Action> InDashboard();
    std::optional<Action> InLevelUp();
    std::optional<Action> InLists();
    std::optional<Action> LeaveIdlePanel();
    // The list row `row` of `tab`: pressed when in view and pressable, else the list dragged
    // towards it; nothing when it cannot be pressed.
    std::optional<Action> PressRow(const std::string& tab, int row, const char* why);
    // A tab opened (once at a time), or its row pressed.
    std::optional<Action> TakeFrom(const std::string& tab, int row, const char* why);
    std::optional<Action> Press(platform::GameObject* target, const char* why);
    // The boost or shop row to take now, if any, with the tab it is in.
    struct Want {
        std::string tab;
        int row = -1;
        const char* why = "";
    };
    std::optional<Want> NextWant() const;

    double nextListLook_ = 60;      // game time of the next look at the lists' offers
    double nextDashboard_ = 300;    // and of the next visit to the dashboard
    double nextDiamondCash_ = 600;  // the next day of fast cash bought with diamonds
    bool boughtDiamondCash_ = false;
    bool gemsFromShop_ = false;  // where the next free gems come from
    int looksInPanel_ = 0;       // looks at an open panel without a press
    int videosInDashboard_ = 0;  // videos watched in this visit to the dashboard
    int looksAtIdlePanel_ = 0;   // looks at another panel left on top
    int looksForWant_ = 0;       // looks spent on one offer without taking it
    std::optional<Want> want_;   // the offer being taken
};
