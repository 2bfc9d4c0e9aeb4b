// Buying vehicle kinds, machine parts and levels: exact amounts cut to whole thousandths, the
// effects on the line (including what is already on it), the free video-upgrade offer and its
// cool-down, and the level-up.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "framework/WindowSwitch.h"
#include "line/LineFixture.h"
#include "line/SawPlate.h"
#include "screens/UIGather.h"
#include "screens/UILevelUpgrade.h"
#include "services/SDKSupervisorDemo.h"

namespace linetest {
namespace {

// Buys vehicle kinds, parts and levels through the map's own methods and checks that the price,
// the option row and the line itself agree afterwards. A test first writes cash, prices or a buff
// into the static GameDataUtils tables, then buys, then reads the tables, the machines and the
// pieces on the line. The last argument of the two purchase methods tells a video payment (true)
// from cash (false). Purchases build on each other within a test, since each one changes the price
// the next has to pay, so their order matters.
class LinePurchase : public LineFixture {
  protected:
    void SetUp() override {
        Boot({0});
        ClearLine();
        UncapExperience();
    }

    // Looks parts up by id so that the tests do not depend on the table's order. An unknown id
    // records a failure and falls back to part 0, as the fatal ASSERT macros cannot be used in a
    // function that returns a value.
    static int PartIndex(const std::string& id) {
        const auto& parts = GameDataUtils::_currentPartDatas;
        for (std::size_t k = 0; k < parts.size(); ++k)
            if (parts[k]._StrID == id) return static_cast<int>(k);
        ADD_FAILURE() << "no part " << id;
        return 0;
    }
    // Returns a copy of the current price. A purchase rewrites the table entry, so take it before
    // buying when the old price is needed.
    static BigInteger PartPrice(int k) {
        return GameDataUtils::_currentPartDatas[static_cast<std::size_t>(k)].CostBase;
    }
    // Only marks the buff as running. Its effects on the line are not applied, so a test sets
    // those it needs itself.
    static void RunSpecialBuff(const std::string& id) {
        GameDataUtils::_AllBuffsList[3] = BaseBuff{60, id, 0, false, 0};
    }
};

// Amounts are kept as text because some of them do not fit into 64 bits.
struct StepCase {
    const char* what;
    std::string price, worth;
    float costFactor, worthFactor;  // in thousandths, as the table loader keeps them
    std::string nextPrice, nextWorth;
};

TEST_F(LinePurchase, AVehicleStepMultipliesPriceAndWorthAndCutsTheFraction) {
    const std::string e40 = "1" + std::string(40, '0');
    const StepCase cases[] = {
        {"whole thousandths", "1000", "1000", 1150, 1100, "1150", "1100"},
        {"a fraction of a thousandth is cut", "7", "7", 1150, 1100, "8", "7"},
        {"beyond 64 bits", e40.substr(0, 40) + "7", e40, 1150, 1100,
         "115" + std::string(37, '0') + "8", "11" + std::string(39, '0')},
        {"the factor's own fraction is dropped first", "10000", "100000", 1150.9f, 1999.99f,
         "11500", "199900"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentBallData& data = GameDataUtils::_currentBallDatas[0];
        data.CostBase = Big(c.price);
        data.WorthBase = Big(c.worth);
        GameDataUtils::_worldBallDatas[0].CostFactor = c.costFactor;
        GameDataUtils::_worldBallDatas[0].WorthFactor = c.worthFactor;
        const int level = GameDataUtils::_ballOptionData[0]._mPromotionLevel;

        // Cash equal to the price: the row shows affordable, but nothing is bought.
        const int purchases = map().VehicleLvUp_Num;
        GameDataUtils::_currentMoney = Big(c.price);
        map().BuyOrUpgrateItemBall(0, false);
        EXPECT_EQ(map().VehicleLvUp_Num, purchases);
        EXPECT_EQ(data.CostBase, Big(c.price));
        EXPECT_EQ(GameDataUtils::_currentMoney, Big(c.price));
        // The two rules differ at equality: the row turns grey only below the price, while buying
        // needs more than the price.
        EXPECT_FALSE(GameDataUtils::_ballOptionData[0].isNeedGery);

        // One more is enough.
        GameDataUtils::_currentMoney = Big(c.price) + BigInteger(1);
        map().BuyOrUpgrateItemBall(0, false);
        EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(1));
        EXPECT_EQ(map().VehicleLvUp_Num, purchases + 1);
        EXPECT_EQ(data.CostBase, Big(c.nextPrice));
        EXPECT_EQ(data.WorthBase, Big(c.nextWorth));
        // The field names mislead here: _mlebelBtntext holds the next price and _mlebelPrice holds
        // the worth.
        const OptionData& row = GameDataUtils::_ballOptionData[0];
        EXPECT_EQ(row._mlebelBtntext, Big(c.nextPrice));
        EXPECT_EQ(row._mlebelPrice, Big(c.nextWorth));
        // Buying a vehicle step leaves this level number as it was, unlike a part purchase, which
        // raises it.
        EXPECT_EQ(row._mPromotionLevel, level);
        // The single coin left is below the next price, so the row is grey again.
        EXPECT_TRUE(row.isNeedGery);
        EXPECT_FALSE(row.isLock);
        EXPECT_TRUE(row.IsUpgrades);
    }
}

TEST_F(LinePurchase, AVideoPaysForTheUpgradeAndWhatIsOnTheLineTakesTheNewWorth) {
    GameDataUtils::_currentMoney = BigInteger(0);
    GameDataUtils::_collectMoney = BigInteger(0);
    // The car is held far above the machines so that it is still on the line after the purchase;
    // the small piece below is let go and drops out to pay.
    ProductsBall* car = Place(ProductsBallType::Bingger, {0, 30, 0}, true);
    ProductsBall* piece = Place(ProductsBallType::Smaller, {0, -1, 0}, false);
    const BigInteger before = Worth();
    map().BuyOrUpgrateItemBall(0, true);
    EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(0));
    // Without a real change of worth the two comparisons below would hold even if nothing on the
    // line were updated.
    ASSERT_NE(Worth(), before);
    EXPECT_EQ(car->MCurrentBallData().WorthBase, Worth());
    ASSERT_TRUE(RunUntilGone(piece, 120));
    EXPECT_EQ(GameDataUtils::_collectMoney, Worth());
}

// The new maximum is the old one times 1.35 with the fraction cut: 1000 gives 1350, and 10^20 + 1
// gives 1.35 * 10^20 + 1. Experience goes back to 0 on a level-up and stays untouched when it
// falls short, as with 999 of 1000.
TEST_F(LinePurchase, LevellingUpNeedsFullExperienceAndRaisesTheMaximumByThirtyFivePercent) {
    struct LevelCase {
        std::string exp, max;
        bool levels;
        std::string nextMax;
        int unitLength;
    } cases[] = {
        {"999", "1000", false, "1000", 0},
        {"1000", "1000", true, "1350", 0},
        {"100000000000000000001", "100000000000000000001", true, "135" + std::string(17, '0') + "1",
         13},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.max);
        GameDataUtils::_currentExp = Big(c.exp);
        GameDataUtils::_currentLevelMaxExp = Big(c.max);
        const int level = GameDataUtils::_currentLevel;
        log_.Clear();
        map().OnlevelUpState();
        EXPECT_EQ(GameDataUtils::_currentLevelMaxExp, Big(c.nextMax));
        EXPECT_EQ(GameDataUtils::_currentLevel, level + (c.levels ? 1 : 0));
        EXPECT_EQ(GameDataUtils::_currentExp, c.levels ? BigInteger(0) : Big(c.exp));
        // A refused level-up offers no reward, so there is nothing more to check.
        if (!c.levels) continue;
        EXPECT_EQ(GameDataUtils::unitlength, c.unitLength);
        // The reward offered, in the gather panel's collect mode, is 550 seconds of base income.
        BigInteger reward = GameController::_instance->caculateUnLuckType() * BigInteger(550);
        // The panel may be missing, in which case the null pointer reaches the assertion below
        // instead of being dereferenced.
        platform::GameObject* panel = platform::GameObject::FindInScenes("UI_Canvas/UI/UIGather");
        UIGather* gather = panel ? panel->GetComponent<UIGather>() : nullptr;
        ASSERT_NE(gather, nullptr);
        EXPECT_EQ(gather->_money, reward);
        EXPECT_TRUE(gather->_isCollect);
    }
}

// Both steps shorten the interval by two sevenths of what lies above the limit of 0.5: 4 - 3.5 *
// 2/7 = 3, then 3 - 2.5 * 2/7 = 2.2857. The value therefore nears the limit in ever smaller steps.
TEST_F(LinePurchase, OutputEfficiencyMovesAThirdAndAHalfOfTheWayToItsLimit) {
    const int k = PartIndex("OutputEfficiency");
    // The expected values hold only for this limit and this starting interval, so other table
    // values stop the test here.
    ASSERT_FLOAT_EQ(GameDataUtils::_worldPartsDatas[static_cast<std::size_t>(k)].DataMax, 0.5f);
    ASSERT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, 4.0f);
    const BigInteger price = PartPrice(k);
    const int purchases = map().UpgradesLvUp_Num;
    // Not enough cash: nothing changes.
    GameDataUtils::_currentMoney = price;
    map().BuyOrUpgrateItemParts(k, false);
    EXPECT_EQ(PartPrice(k), price);
    EXPECT_EQ(map().UpgradesLvUp_Num, purchases);
    EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, 4.0f);
    map().BuyOrUpgrateItemParts(k, true);
    EXPECT_EQ(map().UpgradesLvUp_Num, purchases + 1);
    EXPECT_EQ(GameDataUtils::_currentMoney, price);
    EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, 3.0f);
    EXPECT_EQ(GameDataUtils::_PartsOptionData[static_cast<std::size_t>(k)]._mPromotionLevel, 1);
    // Each step of this part makes the next one eight times as dear, even when a video paid for
    // it.
    EXPECT_EQ(PartPrice(k), price * BigInteger(8));
    map().BuyOrUpgrateItemParts(k, true);
    EXPECT_NEAR(GameDataUtils::LoopCreateBallTime, 2.2857f, 1e-4f);

    // While "Firepower" runs the purchase is kept but the line keeps the buff's interval;
    // during "Bomb" it takes effect at once.
    struct BuffCase {
        const char* buff;
        bool applied;
    } cases[] = {{"Firepower", false}, {"SpOutPut", false}, {"Bomb", true}, {"RareMetals", true}};
    for (const BuffCase& c : cases) {
        SCOPED_TRACE(c.buff);
        RunSpecialBuff(c.buff);
        // 0.5 stands in for the buff's own interval; whether it survives the purchase shows if the
        // line took the new value.
        GameDataUtils::LoopCreateBallTime = 0.5f;
        map().BuyOrUpgrateItemParts(k, true);
        // Read after the purchase, so it is the new value. The table and the option row must hold
        // it whether or not the line uses it yet.
        const float stored =
            GameDataUtils::_currentPartDatas[static_cast<std::size_t>(k)]._mPartData;
        EXPECT_FLOAT_EQ(GameDataUtils::_PartsOptionData[static_cast<std::size_t>(k)]._mPartData,
                        stored);
        EXPECT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, c.applied ? stored : 0.5f);
    }
}

// Each step adds 0.1 to gravity and 0.01 to the radius of large pieces. Small pieces take the
// gravity but keep their radius. All three are held at height 30, out of the machines' reach, so
// they can be measured after every step.
TEST_F(LinePurchase, GravityActsOnEverythingAlreadyOnTheLine) {
    const int k = PartIndex("Gravity");
    ASSERT_FLOAT_EQ(GameDataUtils::GravityFoce, 1.0f);
    ASSERT_FLOAT_EQ(GameDataUtils::normalBallRadio, 0.3f);
    ProductsBall* car = Place(ProductsBallType::Bingger, {-1, 30, 0}, true);
    ProductsBall* large = Place(ProductsBallType::Normal, {0, 30, 0}, true);
    ProductsBall* small = Place(ProductsBallType::Smaller, {1, 30, 0}, true);
    // Works only for pieces with a circle collider, since the cast gives null for any other shape.
    auto radius = [](ProductsBall* b) {
        return dynamic_cast<platform::CircleCollider2D*>(ColliderOf(b))->radius();
    };
    const float smallRadius = radius(small);
    struct Step {
        float gravity, largeRadius;
    } steps[] = {{1.1f, 0.31f}, {1.2f, 0.32f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.gravity);
        map().BuyOrUpgrateItemParts(k, true);
        EXPECT_FLOAT_EQ(GameDataUtils::GravityFoce, s.gravity);
        EXPECT_FLOAT_EQ(GameDataUtils::normalBallRadio, s.largeRadius);
        // The stored value has to follow the live one, because it is kept apart from the gravity
        // part's own value.
        EXPECT_FLOAT_EQ(GameDataUtils::NormalBallColliderData._mPartData, s.largeRadius);
        for (ProductsBall* b : {car, large, small})
            EXPECT_FLOAT_EQ(b->Rig()->gravityScale(), s.gravity);
        EXPECT_FLOAT_EQ(radius(large), s.largeRadius);
        EXPECT_FLOAT_EQ(radius(small), smallRadius);
    }
    // A piece put on the line later gets the same.
    ProductsBall* later = Place(ProductsBallType::Normal, {0, 31, 0}, true);
    EXPECT_FLOAT_EQ(radius(later), 0.32f);
    EXPECT_FLOAT_EQ(later->Rig()->gravityScale(), 1.2f);
}

// Each step raises the height by 0.05, from 0.5 to 0.55, 0.6 and 0.65, and the first one widens
// the radius by a twentieth, from 0.9 to 0.945. The piece at 0.53 lies between the first two
// heights, so the first purchase alone makes it split.
TEST_F(LinePurchase, CrusherSizeRaisesTheDivisionHeightStepByStepAndKeepsIt) {
    const int k = PartIndex("CrusherSize");
    DPlateing* crusher = map().dPlateing();
    ASSERT_FLOAT_EQ(crusher->_DPlateingDivisionPoint, 0.5f);
    // A marked piece held just above the division height splits once the height passes it.
    ProductsBall* piece = Place(ProductsBallType::Normal, {0, 0.53f, 0}, true);
    // Being below the division height is not enough; a piece must also carry this mark to split.
    piece->isHasTrigger = true;
    // These frames give the piece time to split too early, which at 0.53 over a height of 0.5 it
    // must not do.
    Frames(kLiveFrames + 3);
    // IsRecycled reads the other way round from its name: it is true while the piece is on the
    // line and false once it has gone back to the pool.
    ASSERT_TRUE(piece->IsRecycled());
    map().BuyOrUpgrateItemParts(k, true);
    EXPECT_FLOAT_EQ(crusher->_DPlateingDivisionPoint, 0.55f);
    EXPECT_FLOAT_EQ(crusher->Radio, 0.945f);
    EXPECT_EQ(crusher->sawPlate0->allTrianglesObj.size(), 6u);
    EXPECT_FLOAT_EQ(crusher->sawPlate0->radio, 0.945f);
    Frames(3);
    EXPECT_FALSE(piece->IsRecycled());
    EXPECT_EQ(pool().CurrentBallsInWorld2().size(), 3u);

    map().BuyOrUpgrateItemParts(k, true);
    EXPECT_FLOAT_EQ(crusher->_DPlateingDivisionPoint, 0.6f);
    EXPECT_FLOAT_EQ(GameDataUtils::teenthClipPosData._mPartData, 0.6f);
    // While "Firepower" runs, the buff's extra 0.3 stays on top of the new height.
    RunSpecialBuff("Firepower");
    map().BuyOrUpgrateItemParts(k, true);
    // 0.65 from the purchase plus the buff's 0.3. The stored height below leaves the 0.3 out, or
    // it would outlast the buff.
    EXPECT_FLOAT_EQ(crusher->_DPlateingDivisionPoint, 0.95f);
    EXPECT_FLOAT_EQ(GameDataUtils::teenthClipPosData._mPartData, 0.65f);
    GameDataUtils::_AllBuffsList[3] = BaseBuff{};

    // The new height and the gravity radius come back at the next launch.
    map().BuyOrUpgrateItemParts(PartIndex("Gravity"), true);
    // Saving has to come before the game is torn down, as the relaunch reads its values from the
    // kept preferences.
    SDKSupervisorDemo::_ins->SaveProgress();
    // The old game is destroyed first. Assigning the new one directly would build it while the old
    // one still lives, with both sharing the static data.
    game_.reset();
    game_ = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
    ASSERT_TRUE(game_->BootToFactory());
    Frames(4);
    // The crusher is fetched again because the pointer taken at the start belongs to the destroyed
    // game.
    EXPECT_FLOAT_EQ(map().dPlateing()->_DPlateingDivisionPoint, 0.65f);
    EXPECT_FLOAT_EQ(GameDataUtils::normalBallRadio, 0.31f);
    EXPECT_FLOAT_EQ(GameDataUtils::GravityFoce, 1.1f);
}

TEST_F(LinePurchase, TeethNumberCutsItsValueToWholeTeeth) {
    const int k = PartIndex("TeethNumber");
    // A copy, so setting 5.9 here does not touch the table entry itself.
    CurrentPartData data = GameDataUtils::_currentPartDatas[static_cast<std::size_t>(k)];
    data._mPartData = 5.9f;
    map().UpdatePartsData("TeethNumber", data, false);
    EXPECT_EQ(map().dPlateing()->teethNum, 5);
    EXPECT_EQ(map().dPlateing()->sawPlate0->allTrianglesObj.size(), 5u);
    EXPECT_EQ(map().dPlateing()->sawPlate1->allTrianglesObj.size(), 5u);
    map().BuyOrUpgrateItemParts(k, true);
    EXPECT_EQ(map().dPlateing()->sawPlate1->allTrianglesObj.size(), 7u);
}

// Type 1 takes 10 diamonds, 25 to 15, and type 0 takes none. Worth and price are stored exactly as
// passed in, and neither the cash nor the purchase counter moves.
TEST_F(LinePurchase, TheFreeTenfoldUpgradeCostsNoCashAndIsOfferedAtMostTwiceARun) {
    ProductsBall* car = Place(ProductsBallType::Bingger, {0, 30, 0}, true);
    GameDataUtils::set_currentDiamond(25);
    GameDataUtils::_currentMoney = BigInteger(5);
    const int purchases = map().VehicleLvUp_Num;
    struct PayCase {
        int type;
        float diamondsAfter;
    } cases[] = {{1, 15}, {0, 15}};
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Adding the type keeps the worth from being a plain multiple of ten in the first case, so
        // the stored number must be the one handed over.
        const BigInteger sell = Worth() * BigInteger(10) + BigInteger(c.type);
        const BigInteger cost = Big("98765432109876543210987654321");
        map().FreetoUpgradeBall10Time(0, sell, cost, c.type);
        EXPECT_FLOAT_EQ(GameDataUtils::_currentDiamond(), c.diamondsAfter);
        EXPECT_EQ(GameDataUtils::_currentBallDatas[0].WorthBase, sell);
        EXPECT_EQ(GameDataUtils::_currentBallDatas[0].CostBase, cost);
        EXPECT_EQ(GameDataUtils::_ballOptionData[0]._mlebelPrice, sell);
        EXPECT_EQ(GameDataUtils::_ballOptionData[0]._mlebelBtntext, cost);
        EXPECT_EQ(car->MCurrentBallData().WorthBase, sell);
    }
    EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(5));
    EXPECT_EQ(map().VehicleLvUp_Num, purchases);
    // The free upgrades must not start the spawner, which has no pending unit here.
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 0u);

    // Each try offers with a chance of 0.05, and never more than twice in a run; the offer is
    // the level-up panel for that kind.
    for (int i = 0; i < 400; ++i)
        map().FreetoUpgradeBall(0);
    // 400 tries at 0.05 would bring about 20 offers, so the limit of two is practically certain to
    // be reached.
    EXPECT_EQ(map()._freetoUpgradeCount, 2);
    WindowSwitch* windows = WindowSwitch::instance;
    ASSERT_TRUE(windows && windows->curPanel);
    EXPECT_EQ(windows->curPanel->name, "UILevelUpgrade");
    auto* panel = dynamic_cast<UILevelUpgrade*>(windows->curPanel->t.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_UpgradedIndex, 0);
}

struct OfferCase {
    const char* what;
    int extraCash;  // cash left after paying, over the next price
    bool maxedBefore;
    bool offered;
};

// Buying needs more than the price, so a player left with exactly the next price is short and gets
// the offer, while one coin more rules it out. A part already marked as being at its top level
// brings no offer even then.
TEST_F(LinePurchase, ACashPurchaseThatLeavesThePlayerShortOffersAFreeVideoUpgrade) {
    const int k = PartIndex("PressSpeed");
    const OfferCase cases[] = {
        {"exactly the next price left", 0, false, true},
        {"one more than the next price", 1, false, false},
        {"short, but the part was already at its top level", 0, true, false},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        // -1 means that no offer stands. The index and both loops are cleared so that an offer
        // from the case before cannot pass for a new one.
        map().cEventObj.partIndex = -1;
        CancelAll("ListenerParPirce");
        CancelAll("LoopIconParts");
        GameDataUtils::_PartsOptionData[static_cast<std::size_t>(k)].isMAX = c.maxedBefore;
        const BigInteger price = PartPrice(k);
        // The factor is given in thousandths, so 4200 multiplies by 4.2.
        const BigInteger next =
            GameDataUtils::MultiplyBigInteger(price, BigInteger(4200));  // factor 4.2
        // Paying the price leaves the next price plus the extra, which is the amount the offer is
        // decided on.
        GameDataUtils::_currentMoney = price + next + BigInteger(c.extraCash);
        map().BuyOrUpgrateItemParts(k, false);
        ASSERT_EQ(PartPrice(k), next);
        EXPECT_EQ(GameDataUtils::_currentMoney, next + BigInteger(c.extraCash));
        EXPECT_EQ(map().cEventObj.partIndex, c.offered ? k : -1);
        EXPECT_EQ(scheduler().CountKey("ListenerParPirce"), c.offered ? 1u : 0u);
        EXPECT_EQ(scheduler().CountKey("LoopIconParts"), c.offered ? 1u : 0u);
    }
    // The last case set the flag, and a part flagged this way would get no offer below.
    GameDataUtils::_PartsOptionData[static_cast<std::size_t>(k)].isMAX = false;

    // A new offer while one runs replaces it; its loops still stand once in the scheduler
    // (copies would pile up over a long game, each running the badge loop again).
    for (int again = 0; again < 3; ++again) {
        // The price is read again in each round, since the purchase before has multiplied it by
        // 4.2.
        const BigInteger price = PartPrice(k);
        GameDataUtils::_currentMoney =
            price + GameDataUtils::MultiplyBigInteger(price, BigInteger(4200));
        map().BuyOrUpgrateItemParts(k, false);
        ASSERT_EQ(map().cEventObj.partIndex, k);
    }
    EXPECT_EQ(scheduler().CountKey("ListenerParPirce"), 1u);
    EXPECT_EQ(scheduler().CountKey("LoopIconParts"), 1u);
    Seconds(3);
    EXPECT_EQ(scheduler().CountKey("LoopIconParts"), 1u);
    CancelAll("ListenerParPirce");
    CancelAll("LoopIconParts");

    // The offer goes as soon as the player can pay again.
    GameDataUtils::_currentMoney = BigInteger(0);
    map().cEventObj.partIndex = -1;
    const BigInteger price = PartPrice(k);
    GameDataUtils::_currentMoney =
        price + GameDataUtils::MultiplyBigInteger(price, BigInteger(4200));
    map().BuyOrUpgrateItemParts(k, false);
    ASSERT_EQ(map().cEventObj.partIndex, k);
    // The cash still equals the next price, so the listener's looks during these 2 s must leave
    // the offer standing.
    Seconds(2);
    EXPECT_EQ(map().cEventObj.partIndex, k);
    GameDataUtils::_currentMoney = GameDataUtils::_currentMoney + BigInteger(1);
    // Just over a second, enough for the listener to look once more and find the player able to
    // pay.
    Seconds(1.1f);
    EXPECT_EQ(map().cEventObj.partIndex, -1);
    EXPECT_EQ(scheduler().CountKey("ListenerParPirce"), 0u);
    EXPECT_EQ(scheduler().CountKey("LoopIconParts"), 0u);
}

TEST_F(LinePurchase, AVideoUpgradeHoldsOffNewOffersForThirtySeconds) {
    const int k = PartIndex("CrusherSpeed");
    // Leaves cash equal to the next price, which brings an offer whenever the cool-down does not
    // hold it off. The test uses it as a probe for that.
    auto buyLeavingExactlyTheNextPrice = [&] {
        const BigInteger price = PartPrice(k);
        GameDataUtils::_currentMoney =
            price + GameDataUtils::MultiplyBigInteger(price, BigInteger(2900));  // factor 2.9
        map().BuyOrUpgrateItemParts(k, false);
    };
    buyLeavingExactlyTheNextPrice();
    ASSERT_EQ(map().cEventObj.partIndex, k);
    // Taking the offer clears it and starts the cool-down, which ticks at once.
    map().BuyOrUpgrateItemParts(k, true);
    EXPECT_EQ(map().cEventObj.partIndex, -1);
    // The cool-down starts at 30 and its first tick runs within the purchase, so 29 is left.
    EXPECT_EQ(map().vedioTimer, 29);
    EXPECT_EQ(scheduler().CountKey("ListenerParPirce"), 0u);
    buyLeavingExactlyTheNextPrice();
    EXPECT_EQ(map().cEventObj.partIndex, -1);
    int frames = 0;
    // The condition also counts how often it is asked, which gives the length of the cool-down in
    // frames at 60 a second.
    ASSERT_TRUE(RunUntil([&] { return ++frames, map().vedioTimer == 1; }, 31 * 60));
    // Even with one second left the cool-down holds; offers return only at 0.
    buyLeavingExactlyTheNextPrice();
    EXPECT_EQ(map().cEventObj.partIndex, -1);
    ASSERT_TRUE(RunUntil([&] { return ++frames, map().vedioTimer == 0; }, 2 * 60));
    // A tick a second from 29 down to 0.
    EXPECT_NEAR(frames, 29 * 60, 4);
    // The timer's last queued unit needs one more second to run out after 0 is reached.
    Seconds(1.1f);
    EXPECT_EQ(scheduler().CountKey("CalculateVedioUpgradeTime"), 0u);
    buyLeavingExactlyTheNextPrice();
    EXPECT_EQ(map().cEventObj.partIndex, k);
}

TEST_F(LinePurchase, WithEveryPartAtItsTopLevelTheBadgeIsOff) {
    // Cash far above any price, so a grey row can only come from the top level and not from a lack
    // of money.
    GameDataUtils::_currentMoney = Big("1" + std::string(50, '0'));
    auto& rows = GameDataUtils::_PartsOptionData;
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t k = 0; k < rows.size(); ++k)
        rows[k]._mPromotionLevel = GameDataUtils::_worldPartsDatas[k].LvMax;
    map().UnLockParts();
    EXPECT_FALSE(map().UpgradeExclamationEventObj.iShow);
    // Counts the parts at their top level, here all eight.
    EXPECT_EQ(map()._maxelevelIndex, 8);
    for (const OptionData& row : rows) {
        EXPECT_TRUE(row.isMAX);
        EXPECT_TRUE(row.isNeedGery);
    }
    // One part below its top: affordable, so the badge shows.
    rows[2]._mPromotionLevel -= 1;
    // The first UnLockParts call set this flag, so it is taken back by hand together with the
    // level.
    rows[2].isMAX = false;
    map().UnLockParts();
    EXPECT_TRUE(map().UpgradeExclamationEventObj.iShow);
    EXPECT_FALSE(rows[2].isNeedGery);
}

}  // namespace
}  // namespace linetest
