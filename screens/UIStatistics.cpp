/*
 * Builds the statistics page from the game's current state and redraws it once a second while
 * open. Lines collects the figures as label and value pairs, and Refresh lays them over a fixed
 * set of rows found by Awake, hiding those left over. OnEnter starts LoopRefresh, which schedules
 * itself again after each pass, and OnExit cancels it by the same key. Lines is static and reads
 * nothing from the page, so the figures can be had without opening it.
 */
#include "screens/UIStatistics.h"

#include <cstdio>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "factory/IncomeBreakdown.h"
#include "factory/PlayStatistics.h"
#include "framework/LogicScheduler.h"
#include "framework/PanelManager.h"
#include "screens/PanelKit.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace panel_kit;
using platform::BigInteger;

namespace {

constexpr const char* kPanel = "statistics page";
constexpr const char* kLoopKey = "UIStatisticsRefresh";

std::string PerSecond(const BigInteger& amount) {
    return MoneyText(amount) + "/s";
}

std::string Count(const BigInteger& n) {
    return n.ToString();
}

// The cast drops the fraction: 12.9 is shown as "12".
std::string Diamonds(double d) {
    return std::to_string(static_cast<long long>(d));
}

// Hours, then minutes and seconds in two digits each ("0:02:05", "26:40:00"): the page's
// times are read at rest, unlike the ticking countdowns of the main screen.
std::string Duration(std::int64_t seconds) {
    // A negative time counts as zero. For 125 seconds the three parts are 125 / 3600 = 0, 125 / 60
    // % 60 = 2 and 125 % 60 = 5. Hours are not folded into days.
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Empty when no time is left, which makes Joined show the figure alone.
std::string TimeLeft(std::int64_t seconds) {
    return seconds > 0 ? Duration(seconds) : "";
}

std::string Joined(const std::string& a, const std::string& b) {
    return b.empty() ? a : a + "   " + b;
}

}  // namespace

// Gives 11 fixed lines, then base, one line per slot, multiplier, rare metals if they apply, and
// the total. That is at most 15 plus the slots, so kRows = 20 has room for five slots; more would
// need a higher kRows and more template rows, since Refresh draws only the rows it has.
std::vector<UIStatistics::Line> UIStatistics::Lines() {
    using G = GameDataUtils;
    const AchievementBuriedPoint& c = G::_achievementBuriedPoint;
    int kinds = 0;
    // Counts the rows marked IsUpgrades; the size of the whole table is the second number, as in
    // "3 / 20".
    for (const OptionData& row : G::_ballOptionData)
        kinds += row.IsUpgrades ? 1 : 0;
    long long partLevels = 0;
    for (const OptionData& row : G::_PartsOptionData)
        partLevels += row._mPromotionLevel;
    PlayFigures figures;
    // Without a PlayStatistics instance the figures keep their default values and the page still
    // opens.
    if (PlayStatistics* p = PlayStatistics::_instance) figures = p->figures();

    std::vector<Line> lines = {
        {"Stat_TimePlayed", Duration(c._TimeInApp.LongValue())},
        {"Stat_LifetimeCash", MoneyText(c._LifeTimeCash)},
        {"Stat_Crushed", Count(c._CurshedNum)},
        {"Stat_Tapped", Count(c._TapAndBreak)},
        {"Stat_Collections", Count(c._GatherIncome)},
        {"Stat_TopSpeed", Duration(c._BoostTime.LongValue())},
        {"Stat_Vehicles",
         std::to_string(kinds) + " / " + std::to_string(G::_ballOptionData.size())},
        {"Stat_Parts", std::to_string(partLevels)},
        {"Stat_DiamondsEarned", Diamonds(figures.diamondsEarned)},
        {"Stat_DiamondsSpent", Diamonds(figures.diamondsSpent)},
        {"Stat_BestIncome", PerSecond(figures.bestIncome)},
    };
    // Taken once, so the base, slots, multiplier and total below all belong to the same moment.
    const IncomeBreakdown b = IncomeBreakdown::Now();
    lines.push_back({"Stat_Base", PerSecond(b.base)});
    for (const IncomeBreakdown::Slot& s : b.slots)
        lines.push_back(
            {"Stat_" + s.what, Joined("+" + std::to_string(s.multi), TimeLeft(s.secondsLeft))});
    lines.push_back({"Stat_Multiplier", "\xC3\x97" + std::to_string(b.multiplier)});
    // The factor is held in thousandths, so 1000 means times one and gets no line.
    if (b.rareMetalsThousandths != 1000) {
        // Cut to one decimal, not rounded: 1500 gives 15 tenths and "1.5", while 1290 gives 12 and
        // "1.2".
        const int tenths = b.rareMetalsThousandths / 100;
        lines.push_back({"Stat_RareMetals", Joined("\xC3\x97" + std::to_string(tenths / 10) + "." +
                                                       std::to_string(tenths % 10),
                                                   TimeLeft(b.rareMetalsSecondsLeft))});
    }
    lines.push_back({"Stat_Income", PerSecond(b.total)});
    return lines;
}

UIStatistics* UIStatistics::Open() {
    PanelManager* pm = PanelManager::instance();
    return pm ? pm->OpenPanel<UIStatistics>("UIStatistics", "Prefabs/UI/UI_Statistics",
                                            OpenPanelType::Open_NotDisable)
              : nullptr;
}

void UIStatistics::Awake() {
    platform::GameObject* root = gameObject();
    title_ = Child<platform::Text>(root, "Panel_Statistics/Title", kPanel);
    close_ = Child<platform::Button>(root, "Panel_Statistics/Button_Close", kPanel);
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Panel_Statistics/Row_" + std::to_string(i);
        // The three lists grow together, without skipping a row, so one index means the same row
        // in each; Refresh relies on this.
        rows_.push_back(ChildObject(root, row, kPanel));
        names_.push_back(Child<platform::Text>(root, row + "/Name", kPanel));
        values_.push_back(Child<platform::Text>(root, row + "/Value", kPanel));
    }
    if (close_)
        close_->onClick.AddListener([this] {
            ButtonSound();
            if (IsCurrentPanel()) CloseCurrentPanel();
        });
}

void UIStatistics::OnEnter() {
    BaseView::OnEnter();
    SetText(title_, Word("Stat_Title"));
    // Draws the page at once and starts the loop, so the first figures do not wait a second.
    LoopRefresh();
}

void UIStatistics::OnExit() {
    // The loop renews itself, so without this it would keep refreshing a closed page.
    if (auto* s = Scheduler()) s->UnSchedule(kLoopKey);
    BaseView::OnExit();
}

void UIStatistics::LoopRefresh() {
    Refresh();
    if (auto* s = Scheduler())
        s->Schedule(this, &UIStatistics::LoopRefresh, kRefreshSeconds, kLoopKey);
}

void UIStatistics::Refresh() {
    const std::vector<Line> lines = Lines();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool used = i < lines.size();
        // The number of lines changes as multipliers start and run out, so each pass shows or
        // hides the row again.
        SetActive(rows_[i], used);
        if (!used) continue;
        // Labels are looked up on each pass because a line may move to another row when one above
        // it comes or goes.
        SetText(names_[i], Word(lines[i].label));
        SetText(values_[i], lines[i].value);
    }
}
