// The six buff slots: what each buff id writes, how the permanent boosts and the dashboard
// steps add up, the once-a-second countdowns and their texts, what a running-out special buff
// undoes on the line, and the time taken off while the app was away.
#include <gtest/gtest.h>

#include "core/Time.h"
#include "line/LineFixture.h"
#include "line/SawPlate.h"

namespace linetest {
namespace {

// Checks the buff slots by calling the map's buff methods on a booted game and reading the global
// slot array, the income multiplier and the countdown texts back. A test either adds a buff by id
// through AddDefineBuff or writes a slot by hand, then starts a loop or lets game time run. Adding
// a buff also steps the running countdowns, so expected durations depend on how many adds came
// before. The slots are shared static data, which is why they are emptied before every test and
// between cases that would otherwise add up.
class LineBuff : public LineFixture {
  protected:
    void SetUp() override {
        Boot({0});
        ClearLine();
        EmptySlots();
    }
    static void EmptySlots() {
        for (BaseBuff& slot : GameDataUtils::_AllBuffsList)
            slot = BaseBuff{};
    }
    static BaseBuff& Slot(int i) {
        return GameDataUtils::_AllBuffsList[static_cast<std::size_t>(i)];
    }
    // Drops the fraction as the game does when it turns a configured time into a duration: 90.9
    // becomes 90, not 91.
    static std::int64_t Whole(float seconds) { return static_cast<std::int64_t>(seconds); }
};

// Compares field by field, so a failure names the field that differs. The order is also that of
// the brace lists in the tests: duration, id, multiplier, permanent flag, level.
void ExpectSlot(const BaseBuff& got, const BaseBuff& want) {
    EXPECT_EQ(got.duration, want.duration);
    EXPECT_EQ(got.StrID, want.StrID);
    EXPECT_EQ(got.Multi, want.Multi);
    EXPECT_EQ(got.isPermanent, want.isPermanent);
    EXPECT_EQ(got.mlevel, want.mlevel);
}

struct IdCase {
    std::string id;
    int slot;
    BaseBuff written;  // after the one countdown step that comes with it
};

TEST_F(LineBuff, EachBuffIdWritesItsSlot) {
    const auto& rc = GameDataUtils::_randomContent;
    const auto& sp = GameDataUtils::_randomContentSP;
    const auto& dash = GameDataUtils::_dashboardData;
    // Row 0 is read while the case table is being built, so a short dashboard table has to stop
    // the test before that.
    ASSERT_GE(dash.size(), 5u);
    const IdCase cases[] = {
        {"4Multi", 0, {Whole(rc.MultiTime_4) - 1, "4Multi", 4, false, 0}},
        {"8Multi", 0, {Whole(rc.MultiTime_8) - 1, "8Multi", 8, false, 0}},
        {"Truck4Multi", 5, {7199, "Truck4Multi", 4, false, 0}},
        {"CashX2",
         2,
         {dash[0].Duration - 1, "CashX2", static_cast<int>(dash[0].Multiple), false, 1}},
        {"BoostX2", 1, {0, "BoostX2", 2, true, 0}},
        {"BoostX3", 1, {0, "BoostX3", 3, true, 0}},
        {"BoostX4", 1, {0, "BoostX4", 4, true, 0}},
        {"CashX4", 1, {0, "CashX4", 4, true, 0}},
        {"CashX8", 1, {0, "CashX8", 8, true, 0}},
        {"CashX16", 1, {0, "CashX16", 16, true, 0}},
        {"CashX32", 1, {0, "CashX32", 32, true, 0}},
        {"SpOutPut", 3, {Whole(sp.SpOutPutTime) - 1, "SpOutPut", 0, false, 0}},
        {"Lubricant", 3, {Whole(sp.LubricantTime) - 1, "Lubricant", 0, false, 0}},
        {"Firepower", 3, {Whole(sp.FirepowerTime) - 1, "Firepower", 0, false, 0}},
        {"RareMetals", 3, {Whole(sp.RareMetalsTime) - 1, "RareMetals", 0, false, 0}},
        {"Bomb", 3, {Whole(sp.BombTime) - 1, "Bomb", 0, false, 0}},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this the permanent boosts would pile up in slot 1 from case to case, and the
        // slots written by earlier ids would fail the check that the other five are blank.
        EmptySlots();
        map().AddDefineBuff(c.id);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            ExpectSlot(Slot(i), i == c.slot ? c.written : BaseBuff{});
        }
    }
    // An id no slot knows changes nothing, but still takes a second off the running ones.
    EmptySlots();
    Slot(0) = {100, "4Multi", 4, false, 0};
    Slot(1) = {0, "CashX4", 4, true, 0};
    map().AddDefineBuff("CashX3");
    ExpectSlot(Slot(0), {99, "4Multi", 4, false, 0});
    // The permanent boost stands at duration 0 and survives the step. A timed slot that has run
    // down is cleared instead, so the permanent flag is what keeps this one.
    ExpectSlot(Slot(1), {0, "CashX4", 4, true, 0});
    for (int i = 2; i < 6; ++i)
        ExpectSlot(Slot(i), BaseBuff{});
}

// Slot 0 holds one random event at a time. The 100 seconds left of the old one are lost, not
// added: 90.9 is cut to 90, and the step that comes with the add leaves 89. The truck buff has a
// slot of its own, so it just loses its second, 50 to 49.
TEST_F(LineBuff, ANewRandomEventReplacesTheRunningOneAndDurationsAreCutToWholeSeconds) {
    GameDataUtils::_randomContent.MultiTime_8 = 90.9f;
    Slot(0) = {100, "4Multi", 4, false, 0};
    Slot(5) = {50, "Truck4Multi", 4, false, 0};
    map().AddDefineBuff("8Multi");
    ExpectSlot(Slot(0), {89, "8Multi", 8, false, 0});
    ExpectSlot(Slot(5), {49, "Truck4Multi", 4, false, 0});
}

TEST_F(LineBuff, PermanentBoostsAddUpAndTheDashboardClimbsToItsFifthStep) {
    map().AddDefineBuff("CashX4");
    map().AddDefineBuff("CashX8");
    // The multipliers are summed, 4 + 8 = 12 and then + 2 = 14, while the id is that of the latest
    // boost. Cash and Boost ids share this one slot.
    ExpectSlot(Slot(1), {0, "CashX8", 12, true, 0});
    map().AddDefineBuff("BoostX2");
    ExpectSlot(Slot(1), {0, "BoostX2", 14, true, 0});

    const auto& dash = GameDataUtils::_dashboardData;
    std::int64_t duration = 0;
    for (int call = 0; call < 7; ++call) {
        SCOPED_TRACE(call);
        // The slot's level before the add picks the row: calls 0 to 4 use rows 0 to 4, and calls 5
        // and 6 stay on row 4. The level stored afterwards stops at 4, so it already reads 4 after
        // call 3.
        const DashboardData& row = dash[static_cast<std::size_t>(std::min(call, 4))];
        map().AddDefineBuff("CashX2");
        // Time adds up over the calls, less the one second each add takes off, but the multiplier
        // is replaced by the row's own.
        duration += row.Duration - 1;
        ExpectSlot(Slot(2), {duration, "CashX2", static_cast<int>(row.Multiple), false,
                             std::min(call + 1, 4)});
    }
    // A fractional multiple counts by its whole part.
    EmptySlots();
    GameDataUtils::_dashboardData[0].Multiple = 2.5f;
    map().AddDefineBuff("CashX2");
    EXPECT_EQ(Slot(2).Multi, 2);
    EXPECT_EQ(GameDataUtils::IncomeMultiplier(), 2);
}

struct TextCase {
    std::int64_t seconds;
    bool keepDays;
    const char* text;
};

// Without days, whole days are dropped: 90061 s is one day, 1 h, 1 min and 1 s, giving "1:1:1".
// With days kept they count as hours, 24 + 1 = 25. Exactly one day therefore reads "0:0:0" or
// "24:0:0".
TEST_F(LineBuff, CountdownTextsHaveNoLeadingZeros) {
    const TextCase cases[] = {
        {3723, false, "1:2:3"},   {3723, true, "1:2:3"},   {59, false, "0:0:59"},
        {7199, false, "1:59:59"}, {90061, false, "1:1:1"}, {90061, true, "25:1:1"},
        {86400, false, "0:0:0"},  {86400, true, "24:0:0"}, {0, false, "0:0:0"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(MapRoot::CountdownText(c.seconds, c.keepDays), c.text)
            << c.seconds << (c.keepDays ? " with days" : "");
}

TEST_F(LineBuff, TheCountdownsTickOnceASecondAndShowTheirTexts) {
    map().AddDefineBuff("4Multi");
    map().AddDefineBuff("Truck4Multi");
    map().AddDefineBuff("RareMetals");
    // Set after the three adds so that they take nothing off it. The direct call below then makes
    // the first step, 90062 to 90061, and keeps this slot's loop running.
    Slot(2) = {90062, "CashX2", 2, false, 1};
    map().LoopCheckBuffState2();
    // The first buff has been stepped by its own add and by the two after it, hence 3 less. The
    // truck buff was stepped twice, 7200 to 7198, and the last one once.
    const std::int64_t four = Whole(GameDataUtils::_randomContent.MultiTime_4) - 3;
    const std::int64_t rare = Whole(GameDataUtils::_randomContentSP.RareMetalsTime) - 1;
    ASSERT_EQ(Slot(0).duration, four);
    EXPECT_EQ(Slot(5).duration, 7198);
    EXPECT_EQ(Slot(3).duration, rare);
    EXPECT_EQ(map().buffDuration, MapRoot::CountdownText(four, false));
    EXPECT_EQ(map().truckX4BuffDuration, "1:59:58");
    EXPECT_EQ(map().timeTextBuffSP, std::to_string(rare));
    EXPECT_EQ(map().timeTextBuffADS, "25:1:1");
    // Ten seconds later each has lost exactly ten, however often its loop was restarted.
    Seconds(10);
    EXPECT_EQ(Slot(0).duration, four - 10);
    EXPECT_EQ(Slot(5).duration, 7188);
    EXPECT_EQ(Slot(3).duration, rare - 10);
    EXPECT_EQ(Slot(2).duration, 90051);
    EXPECT_EQ(map().truckX4BuffDuration, "1:59:48");
    EXPECT_EQ(map().timeTextBuffADS, "25:0:51");
    EXPECT_EQ(map().timeTextBuffSP, std::to_string(rare - 10));
    // Restarted three times, each loop still stands in the scheduler once.
    for (const char* key : {"LoopCheckBuffState", "LoopCheckBuffState2", "LoopCheckBuffState3",
                            "LoopCheckTruckBuffState"})
        EXPECT_EQ(scheduler().CountKey(key), 1u) << key;
}

TEST_F(LineBuff, ACountdownAtOneSecondClearsItsSlotAtTheNextStep) {
    Slot(0) = {2, "8Multi", 8, false, 0};
    map().LoopCheckBuffState();
    EXPECT_EQ(Slot(0).duration, 1);
    EXPECT_EQ(map().buffDuration, "0:0:1");
    EXPECT_EQ(GameDataUtils::IncomeMultiplier(), 8);
    Seconds(1.1f);
    ExpectSlot(Slot(0), BaseBuff{});
    // The step that clears the slot does not rewrite the text, so the last value shown stays. The
    // loop also leaves the scheduler, and with no buff left the income multiplier falls back to 1,
    // not 0.
    EXPECT_EQ(map().buffDuration, "0:0:1");
    EXPECT_EQ(GameDataUtils::IncomeMultiplier(), 1);
    EXPECT_EQ(scheduler().CountKey("LoopCheckBuffState"), 0u);
}

TEST_F(LineBuff, ASpecialBuffThatRunsOutGivesTheLineItsValuesBack) {
    struct SpecialCase {
        const char* id;
        float spawnWhileOn;
        bool boostsMachines;
    } cases[] = {{"Bomb", 0.8f, false}, {"Firepower", 0.8f, true}, {"Lubricant", 4.0f, true}};
    MotionClip* press = map().motionClip();
    DPlateing* crusher = map().dPlateing();
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.id);
        map().AddDefineBuff(c.id);
        // Shortened so that the buff ends within the 3.1 s run below; DispatchBuff then puts its
        // effects in force with this duration.
        Slot(3).duration = 3;
        map().DispatchBuff();
        EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, c.spawnWhileOn);
        EXPECT_FLOAT_EQ(press->Speed, c.boostsMachines ? 6.5f : 2.0f);
        EXPECT_FLOAT_EQ(crusher->Speed, c.boostsMachines ? 0.1f : 0.04f);
        EXPECT_FLOAT_EQ(crusher->_DPlateingDivisionPoint, c.boostsMachines ? 0.8f : 0.5f);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.boostsMachines ? 2.0f : 1.0f);
        Seconds(3.1f);
        ExpectSlot(Slot(3), BaseBuff{});
        // Every case must end on these first values because the next one starts from them.
        // Lubricant expects a spawn time of 4.0 while on, which holds only if Firepower's 0.8 has
        // been undone.
        EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, 4.0f);
        EXPECT_FLOAT_EQ(press->Speed, 2.0f);
        EXPECT_FLOAT_EQ(crusher->Speed, 0.04f);
        // The saw plate keeps its own step value beside the crusher's speed, so both have to come
        // back.
        EXPECT_FLOAT_EQ(crusher->sawPlate0->AddJourney, 0.04f);
        EXPECT_FLOAT_EQ(crusher->_DPlateingDivisionPoint, 0.5f);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    }
}

// "SpOutPut" holds spawn and machine-speed purchases back from the line while it runs (a game
// restarted during it starts the line on its first values); when it ends, the line must run on
// what the player bought.
TEST_F(LineBuff, PurchasesHeldBackByOutputBuffTakeEffectWhenItEnds) {
    map().AddDefineBuff("SpOutPut");
    Slot(3).duration = 3;
    const float before = GameDataUtils::LoopCreateBallTime;
    for (int part : {0, 1, 3}) {
        // Refilled before each purchase, so that the price of one part cannot stop the next. Parts
        // 0, 1 and 3 set the spawn time, the press speed and the crusher speed.
        GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(30, '0'));
        map().BuyOrUpgrateItemParts(part, false);
    }
    EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, before) << "held back while it runs";
    Seconds(3.1f);
    ExpectSlot(Slot(3), BaseBuff{});
    const auto& parts = GameDataUtils::_currentPartDatas;
    EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, parts[0]._mPartData);
    // Shows that the purchase really shortened the spawn time; had it failed, the equality above
    // could hold with nothing changed.
    EXPECT_LT(GameDataUtils::LoopCreateBallTime, before);
    EXPECT_FLOAT_EQ(map().motionClip()->Speed, parts[1]._mPartData);
    EXPECT_FLOAT_EQ(map().dPlateing()->Speed, parts[3]._mPartData);

    // A game restarted while it runs: the start-up left the line on its first values, and
    // putting the buff back in force puts the line on the parts.
    map().AddDefineBuff("SpOutPut");
    Slot(3).duration = 30;
    GameDataUtils::LoopCreateBallTime = 4.0f;
    map().motionClip()->Speed = 2.0f;
    map().DispatchBuff();
    EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, parts[0]._mPartData);
    EXPECT_FLOAT_EQ(map().motionClip()->Speed, parts[1]._mPartData);
}

TEST_F(LineBuff, TimeAwayComesOffEveryTimedSlotButNotThePermanentOne) {
    Slot(0) = {100, "4Multi", 4, false, 0};
    Slot(1) = {0, "CashX4", 4, true, 0};
    Slot(2) = {50, "CashX2", 2, false, 1};
    Slot(3) = {30, "Bomb", 0, false, 0};
    Slot(4) = {500, "", 0, false, 2};
    Slot(5) = {7000, "Truck4Multi", 4, false, 0};
    GameDataUtils::FastCashCD = 200;
    // Zero or negative time away must change nothing; subtracting -5 would lengthen the buffs.
    for (std::int64_t none : {0, -5}) {
        GameDataUtils::timeD_value = none;
        map().ReduceAllBuffTime();
        EXPECT_EQ(Slot(0).duration, 100);
        EXPECT_EQ(GameDataUtils::FastCashCD, 200);
    }
    GameDataUtils::timeD_value = 60;
    map().ReduceAllBuffTime();
    EXPECT_EQ(GameDataUtils::FastCashCD, 140);
    EXPECT_EQ(Slot(0).duration, 40);
    ExpectSlot(Slot(1), {0, "CashX4", 4, true, 0});
    // The subtraction is not stopped at zero: 50 - 60 leaves -10, and the id and multiplier stay
    // in the slot until a countdown step clears them.
    EXPECT_EQ(Slot(2).duration, -10);
    EXPECT_EQ(Slot(3).duration, -30);
    EXPECT_EQ(Slot(4).duration, 440);
    EXPECT_EQ(Slot(5).duration, 6940);
    // The next countdown step clears what went below zero.
    map().AddDefineBuff("no such buff");
    EXPECT_EQ(Slot(0).duration, 39);
    ExpectSlot(Slot(2), BaseBuff{});
    ExpectSlot(Slot(3), BaseBuff{});
    // Slot 4 loses time away but is not touched by the countdown step of an add, so it still has
    // 440.
    EXPECT_EQ(Slot(4).duration, 440);
    EXPECT_EQ(Slot(5).duration, 6939);
    // Slots 0, 1 and 5 are summed, 12 in all, not multiplied to 64. The cleared dashboard slot no
    // longer counts.
    EXPECT_EQ(GameDataUtils::IncomeMultiplier(), 4 + 4 + 4);
}

TEST_F(LineBuff, TheFastCashCoolDownCountsDownToZeroAndStops) {
    GameDataUtils::FastCashCD = 7200;
    map().LoopFastCashCD();
    EXPECT_EQ(GameDataUtils::FastCashCD, 7199);
    EXPECT_EQ(map().timeText, "1:59:59");
    Seconds(3);
    EXPECT_EQ(GameDataUtils::FastCashCD, 7196);
    EXPECT_EQ(map().timeText, "1:59:56");

    // Changed while the loop is running: the next tick works from the field itself, so no restart
    // is needed. Two ticks bring it to 0, and the three seconds after that must not take it below.
    GameDataUtils::FastCashCD = 2;
    Seconds(2);
    EXPECT_EQ(GameDataUtils::FastCashCD, 0);
    EXPECT_EQ(map().timeText, "0:0:0");
    Seconds(3);
    EXPECT_EQ(GameDataUtils::FastCashCD, 0);
}

}  // namespace
}  // namespace linetest
