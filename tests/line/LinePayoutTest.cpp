// What a small piece pays when it drops out: the vehicle kind's worth times the sum of the six
// buff slots' multipliers (at least 1), three times that for rare metal, into the collected
// cash and the experience; the crushed-vehicle counter counts vehicles, not pieces.
#include <gtest/gtest.h>

#include <vector>

#include "line/LineFixture.h"

namespace linetest {
namespace {

class LinePayout : public LineFixture {
  protected:
    void SetUp() override {
        Boot({0});
        ClearLine();
        UncapExperience();
        GameDataUtils::_collectMoney = BigInteger(0);
    }

    static void EmptyBuffSlots() {
        for (BaseBuff& slot : GameDataUtils::_AllBuffsList)
            slot = BaseBuff{};
    }

    // Puts a small piece below the pay line and lets it pay; returns what it paid.
    BigInteger PayOnePiece(bool rareMetal) {
        BigInteger before = GameDataUtils::_collectMoney;
        ProductsBall* piece = Place(ProductsBallType::Smaller, {0, -3, 0}, false);
        if (rareMetal) piece->SetDataAndSpriteSm(GameDataUtils::_currentBallDatas[0], true);
        EXPECT_EQ(piece->isRareMetals, rareMetal);
        EXPECT_TRUE(RunUntil([&] { return GameDataUtils::_collectMoney != before; }, 60));
        EXPECT_FALSE(piece->IsRecycled());
        EXPECT_FALSE(piece->isRareMetals);
        return GameDataUtils::_collectMoney - before;
    }
};

struct BuffCase {
    std::vector<std::string> buffs;
    bool rareMetal;
    int multiplier;
};

TEST_F(LinePayout, APiecePaysWorthTimesTheSumOfTheBuffSlots) {
    // A worth far beyond 64 bits: the amounts stay exact.
    GameDataUtils::_currentBallDatas[0].WorthBase = Big("123456789012345678901234567890123");
    const BuffCase cases[] = {
        {{}, false, 1},
        {{"CashX4"}, false, 4},
        {{"CashX4", "8Multi"}, false, 12},
        {{"CashX4", "CashX8"}, false, 12},
        {{"Truck4Multi"}, false, 4},
        {{"CashX2"}, false, 2},
        {{"RareMetals"}, false, 1},
        {{"Bomb"}, false, 1},
        {{"BoostX2", "4Multi", "CashX2", "Truck4Multi"}, false, 12},
        {{}, true, 3},
        {{"CashX4", "8Multi"}, true, 36},
    };
    for (const BuffCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.buffs) + (c.rareMetal ? " rare metal" : ""));
        EmptyBuffSlots();
        for (const std::string& id : c.buffs)
            map().AddDefineBuff(id);
        ASSERT_EQ(GameDataUtils::IncomeMultiplier(), c.multiplier / (c.rareMetal ? 3 : 1));
        BigInteger exp = GameDataUtils::_currentExp;
        BigInteger crushed = Crushed();
        BigInteger paid = PayOnePiece(c.rareMetal);
        EXPECT_EQ(paid, Worth() * BigInteger(c.multiplier));
        EXPECT_EQ(GameDataUtils::_currentExp - exp, paid);
        EXPECT_EQ(Crushed(), crushed);
    }
}

TEST_F(LinePayout, ExperienceStopsAtTheLevelsMaximumWhileCashDoesNot) {
    GameDataUtils::_currentLevelMaxExp = BigInteger(5000);
    GameDataUtils::_currentExp = BigInteger(4999);
    GameDataUtils::_currentBallDatas[0].WorthBase = BigInteger(3000);
    BigInteger paid = PayOnePiece(false);
    EXPECT_EQ(paid, BigInteger(3000));
    EXPECT_EQ(GameDataUtils::_currentExp, BigInteger(5000));
    PayOnePiece(false);
    EXPECT_EQ(GameDataUtils::_collectMoney, BigInteger(6000));
    EXPECT_EQ(GameDataUtils::_currentExp, BigInteger(5000));
}

TEST_F(LinePayout, AVehicleCrushedOnTheRunningLinePaysNineTimesItsWorth) {
    EmptyBuffSlots();
    map().AddDefineBuff("CashX4");
    BigInteger crushed = Crushed();
    ProductsBall* car = Place(ProductsBallType::Bingger, {0, 8.5f, 0}, false);
    ASSERT_TRUE(RunUntilGone(car, 600));
    // Everything it became has left the line.
    ASSERT_TRUE(RunUntil(
        [&] {
            return pool().CurrentBallsInWorld1().empty() && pool().CurrentBallsInWorld2().empty();
        },
        1200));
    EXPECT_EQ(Crushed() - crushed, BigInteger(1));
    EXPECT_EQ(GameDataUtils::_collectMoney, Worth() * BigInteger(9 * 4));
    EXPECT_EQ(GameDataUtils::_currentExp, GameDataUtils::_collectMoney);
    EXPECT_EQ(GameDataUtils::_currentMoney, BigInteger(0));
}

TEST_F(LinePayout, RareMetalLargePiecesMakeRareMetalSmallPieces) {
    EmptyBuffSlots();
    map().AddDefineBuff("RareMetals");
    // Large pieces made while the buff runs turn rare metal with a chance of 0.4.
    int rare = 0;
    const int draws = 400;
    ProductsBall* rarePiece = nullptr;
    for (int i = 0; i < draws; ++i) {
        ProductsBall* piece = Place(ProductsBallType::Normal, {0, -1, 0}, true);
        piece->SetDataAndSprite(GameDataUtils::_currentBallDatas[0], i % 3);
        if (piece->isRareMetals) {
            ++rare;
            EXPECT_EQ(piece->msprite()->sprite, nullptr);
            EXPECT_TRUE(piece->transform()->Find("Buff04")->gameObject()->activeSelf());
            if (!rarePiece) {
                rarePiece = piece;
                continue;
            }
        }
        pool().EnQueueProductToPool(ProductsBallType::Normal, piece);
    }
    EXPECT_GT(rare, draws * 3 / 10);
    EXPECT_LT(rare, draws * 5 / 10);
    ASSERT_NE(rarePiece, nullptr);
    Frames(1);

    // Marked and below the division height, it splits into three rare small pieces that pay
    // three times each.
    rarePiece->isHasTrigger = true;
    ASSERT_TRUE(RunUntilGone(rarePiece, 30));
    std::vector<ProductsBall*> smalls = pool().CurrentBallsInWorld2();
    ASSERT_EQ(smalls.size(), 3u);
    for (ProductsBall* s : smalls)
        EXPECT_TRUE(s->isRareMetals);
    ASSERT_TRUE(RunUntil([&] { return pool().CurrentBallsInWorld2().empty(); }, 240));
    EXPECT_EQ(GameDataUtils::_collectMoney, Worth() * BigInteger(9));

    // Without the buff no piece turns rare metal.
    EmptyBuffSlots();
    for (int i = 0; i < 50; ++i) {
        ProductsBall* piece = Place(ProductsBallType::Normal, {0, 30, 0}, true);
        piece->SetDataAndSprite(GameDataUtils::_currentBallDatas[0], 0);
        EXPECT_FALSE(piece->isRareMetals);
        pool().EnQueueProductToPool(ProductsBallType::Normal, piece);
    }
}

}  // namespace
}  // namespace linetest
