// The statistics page: the income per second broken down into the base income and the
// multipliers that apply, which multiply to the total it shows, for the mixes of buffs a
// player meets; and the figures the game keeps for it (diamonds earned and spent, the best
// income), read from the game's own state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "data/GameDataUtils.h"
#include "data/MoneyText.h"
#include "factory/IncomeBreakdown.h"
#include "factory/MapRoot.h"
#include "factory/PlayStatistics.h"
#include "screens/GatherTestSupport.h"
#include "screens/SlowTrackTestSupport.h"
#include "screens/UIStatistics.h"
#include "store/Prefs.h"
#include "ui/Text.h"

using platform::BigInteger;
using slow_track_testing::SlowTrackGameTest;

namespace {

// Boots the game past its tutorial, gives it money and three kinds of ball, then checks the
// statistics page against the state behind it. The tests change that state directly, through the
// buff list, the diamonds or the time played, and read the result back by label from
// UIStatistics::Lines(). IncomeBreakdown supplies the expected income figures, and PlayStatistics
// the running ones, which need frames to pass before they catch up. Only the test of the page's
// rows opens the page itself.
class StatisticsPage : public SlowTrackGameTest {
  protected:
    void SetUp() override {
        SlowTrackGameTest::SetUp();
        if (HasFatalFailure()) return;
        // The balance, 1 followed by 40 zeros, goes in before the purchases are made. The
        // breakdown test relies on their income, as it expects a base above zero.
        GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(40, '0'));
        for (int kind : {0, 1, 2})
            MapRoot::_instance->BuyOrUpgrateItemBall(kind, false);
    }
    // The page's figure on the line labelled `label`, as shown; "" when there is none.
    static std::string Shown(const std::string& label) {
        // The lines are fetched anew on each call, so a change made just before shows without
        // running a frame.
        for (const UIStatistics::Line& line : UIStatistics::Lines())
            if (line.label == label) return line.value;
        return "";
    }
};

}  // namespace

TEST_F(StatisticsPage, TheBreakdownMultipliesToTheIncomeShown) {
    struct Case {
        const char* name;
        std::vector<const char*> buffs;
        // 0 means no fixed figure is expected, as in the dashboard and truck case; the total is
        // then checked only against the sum of the slots.
        int multiplier;  // the sum of the slots' multipliers, as the line pays each piece
        std::vector<std::string> lines;
        bool rareMetals;
    } cases[] = {
        {"no buff", {}, 1, {}, false},
        {"permanent x4 and the lucky x8 add up",
         {"CashX4", "8Multi"},
         12,
         {"Stat_Permanent", "Stat_Lucky"},
         false},
        {"two permanent boosts in one slot", {"CashX4", "CashX8"}, 12, {"Stat_Permanent"}, false},
        {"dashboard step and truck",
         {"CashX2", "Truck4Multi"},
         0,
         {"Stat_Dashboard", "Stat_Truck"},
         false},
        {"rare metals on top of a boost", {"BoostX2", "RareMetals"}, 2, {"Stat_Permanent"}, true},
    };
    for (const Case& c : cases) {
        // Every case starts from a blank list, or its buffs would add to those of the case before.
        GameDataUtils::_AllBuffsList = {};
        for (const char* buff : c.buffs)
            MapRoot::_instance->AddDefineBuff(buff);
        const IncomeBreakdown b = IncomeBreakdown::Now();
        EXPECT_EQ(b.base, gc->caculateUnLuckType()) << c.name;
        EXPECT_GT(b.base, BigInteger(0)) << c.name;
        int sum = 0;
        std::vector<std::string> labels;
        for (const auto& slot : b.slots) {
            sum += slot.multi;
            labels.push_back("Stat_" + slot.what);
            // A permanent boost doesn't run out, so only the other slots must have time left.
            if (slot.what != "Permanent") {
                EXPECT_GT(slot.secondsLeft, 0) << c.name;
            }
        }
        EXPECT_EQ(labels, c.lines) << c.name;
        // With no slot filled the sum is 0, but the income must be multiplied by 1, not wiped out.
        EXPECT_EQ(b.multiplier, sum == 0 ? 1 : sum) << c.name;
        if (c.multiplier) {
            EXPECT_EQ(b.multiplier, c.multiplier) << c.name;
        }
        EXPECT_EQ(b.rareMetalsThousandths, c.rareMetals ? 1800 : 1000) << c.name;
        // The rare metals factor is held in thousandths so that 1.8 stays a whole number, and the
        // division comes last so that rounding happens once. A base of 7 at x2 gives 7 * 2 * 1800
        // / 1000 = 25; dividing 1800 by 1000 first would give 14.
        EXPECT_EQ(b.total, b.base * BigInteger(b.multiplier) * BigInteger(b.rareMetalsThousandths) /
                               BigInteger(1000))
            << c.name;
        // The page shows exactly these figures.
        EXPECT_EQ(Shown("Stat_Base"), MoneyText(b.base) + "/s") << c.name;
        EXPECT_EQ(Shown("Stat_Multiplier"), "\xC3\x97" + std::to_string(b.multiplier)) << c.name;
        EXPECT_EQ(Shown("Stat_Income"), MoneyText(b.total) + "/s") << c.name;
        // This tests for a prefix, so text after the factor doesn't matter, and a missing line,
        // read as "", counts as no rare metals. The literal is split because the hex escape would
        // otherwise take in the digit 1.
        EXPECT_EQ(Shown("Stat_RareMetals")
                          .rfind("\xC3\x97"
                                 "1.8",
                                 0) == 0,
                  c.rareMetals)
            << c.name;
    }
}

TEST_F(StatisticsPage, DiamondsEarnedAndSpentAndTheBestIncomeAreCountedAndKept) {
    PlayStatistics* stats = PlayStatistics::_instance;
    ASSERT_NE(stats, nullptr);
    // A first look once the tutorial is over learns the balance.
    game->Frames(70);
    const PlayFigures start = stats->figures();
    // The gain and the loss are kept 70 frames apart, a little over a second. Seen in a single
    // look at the balance, they would pass for a gain of 50.
    GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() + 500);
    game->Frames(70);
    GameDataUtils::set_currentDiamond(GameDataUtils::_currentDiamond() - 450);
    MapRoot::_instance->AddDefineBuff("8Multi");
    game->Frames(70);
    // Taken while the x8 still runs; the buffs are then cleared so that the income drops below the
    // best.
    const BigInteger boosted = IncomeBreakdown::Now().total;
    GameDataUtils::_AllBuffsList = {};
    game->Frames(70);

    EXPECT_EQ(stats->figures().diamondsEarned, start.diamondsEarned + 500);
    EXPECT_EQ(stats->figures().diamondsSpent, start.diamondsSpent + 450);
    EXPECT_EQ(stats->figures().bestIncome, boosted) << "the best stays when the boost ends";
    EXPECT_EQ(Shown("Stat_DiamondsSpent"),
              std::to_string(static_cast<int>(start.diamondsSpent) + 450));
    std::string problem;
    const PlayFigures stored =
        PlayFigures::Read(platform::Prefs::GetString(PlayFigures::kKey), problem);
    EXPECT_TRUE(problem.empty()) << problem;
    EXPECT_EQ(stored.bestIncome, boosted);
}

TEST_F(StatisticsPage, TheOpenPageShowsOneFigureARowAndHidesTheRest) {
    UIStatistics* page = UIStatistics::Open();
    ASSERT_NE(page, nullptr);
    game->Frames(2);
    const auto lines = UIStatistics::Lines();
    platform::GameObject* card = page->gameObject()->Find("Panel_Statistics");
    ASSERT_NE(card, nullptr);
    for (int i = 0; i < UIStatistics::kRows; ++i) {
        platform::GameObject* row = card->Find("Row_" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        const bool used = i < static_cast<int>(lines.size());
        EXPECT_EQ(row->activeInHierarchy(), used) << i;
        if (!used) continue;
        auto* name = row->Find("Name")->GetComponent<platform::Text>();
        EXPECT_EQ(name->text(), GameDataUtils::GetUnitLanguageStr(lines[i].label));
        // The check above would also pass if the lookup merely handed the label back.
        EXPECT_NE(name->text(), lines[i].label) << "every label has its text";
    }
}

TEST_F(StatisticsPage, TimesReadAsHoursMinutesAndSecondsInTwoDigits) {
    // Hours are neither padded nor wrapped at a day: 96000 seconds is 26 hours (93600) and 40
    // minutes (2400).
    const struct {
        long long seconds;
        const char* shown;
    } cases[] = {{0, "0:00:00"}, {125, "0:02:05"}, {3723, "1:02:03"}, {96000, "26:40:00"}};
    for (const auto& c : cases) {
        GameDataUtils::_achievementBuriedPoint._TimeInApp = BigInteger(c.seconds);
        EXPECT_EQ(Shown("Stat_TimePlayed"), c.shown) << c.seconds;
    }
}
