// The flow of the line: spawn waves (one vehicle per owned kind at its spawn point, pushed
// towards the middle), the jam watch in front of the press and the crusher, the back-off of the
// spawner and the press while jammed, and the warning lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "line/LineFixture.h"
#include "line/LineMarkers.h"
#include "presentation/LumTweener.h"

namespace linetest {
namespace {

class LineFlow : public LineFixture {
  protected:
    // Vehicles held still around a warning point: `count` of them, `spread` from the point.
    void Jam(ProductsBallType type, Vec3 point, int count, float spread) {
        for (int i = 0; i < count; ++i) {
            float dx = (i % 2 == 0 ? -spread : spread);
            float dy = type == ProductsBallType::Normal ? (i < 2 ? -0.15f : 0.25f) : 0;
            jam_.push_back(Place(type, {point.x + dx, point.y + dy, 0}, true));
        }
    }
    void Unjam() {
        for (ProductsBall* b : jam_)
            pool().EnQueueProductToPool(b->_productsBallType, b);
        jam_.clear();
    }
    Vec3 PressPoint() { return map().warningLines()->MWarningPoint0(); }
    Vec3 CrusherPoint() { return map().warningLines()->MWarningPoint1(); }

    // Vehicles that have appeared at the top of the line since the last call.
    int NewSpawns() {
        int fresh = 0;
        for (ProductsBall* b : pool().CurrentBallsInWorld0())
            if (At(b).y > 14 && seen_.insert(b).second) ++fresh;
        return fresh;
    }
    // Frames until the next spawn wave shows, up to `limit`; -1 if none came.
    int FramesToNextWave(int limit) {
        for (int f = 1; f <= limit; ++f) {
            Frames(1);
            if (NewSpawns() > 0) return f;
        }
        return -1;
    }

    std::vector<ProductsBall*> jam_;
    std::set<ProductsBall*> seen_;
};

struct JamCase {
    const char* what;
    int big;
    float bigSpread;
    int normal;
    FactoryFlowState state;
};

TEST_F(LineFlow, TheWatchTellsAJamAtThePressFromOneAtTheCrusher) {
    Boot({0});
    ClearLine();
    ASSERT_FLOAT_EQ(PressPoint().y, 6.6f);
    ASSERT_FLOAT_EQ(CrusherPoint().y, 2.45f);
    const JamCase cases[] = {
        {"one vehicle at the press", 1, 0.45f, 0, FactoryFlowState::NormalFlow},
        {"two vehicles at the press", 2, 0.45f, 0, FactoryFlowState::ExtrusionBlock},
        {"two vehicles just too far from the point", 2, 1.05f, 0, FactoryFlowState::NormalFlow},
        {"three pieces at the crusher", 0, 0.45f, 3, FactoryFlowState::NormalFlow},
        {"four pieces at the crusher", 0, 0.45f, 4, FactoryFlowState::CrushBlock},
        {"both jammed: the crusher wins", 2, 0.45f, 4, FactoryFlowState::CrushBlock},
    };
    for (const JamCase& c : cases) {
        SCOPED_TRACE(c.what);
        Jam(ProductsBallType::Bingger, PressPoint(), c.big, c.bigSpread);
        Jam(ProductsBallType::Normal, CrusherPoint(), c.normal, 0.35f);
        Seconds(0.3f);
        EXPECT_EQ(map().MfactoryFlowState(), c.state);
        Unjam();
        // Back to flowing at the first look that finds no jam.
        Seconds(0.3f);
        EXPECT_EQ(map().MfactoryFlowState(), FactoryFlowState::NormalFlow);
        ClearLine();
    }
}

TEST_F(LineFlow, AJamAtThePressHoldsTheSpawnerBackInThreeSecondSteps) {
    Boot({0});
    ClearLine();
    ASSERT_FLOAT_EQ(GameDataUtils::LoopCreateBallTime, 4.0f);
    Jam(ProductsBallType::Bingger, PressPoint(), 2, 0.45f);
    Seconds(0.3f);
    ASSERT_EQ(map().MfactoryFlowState(), FactoryFlowState::ExtrusionBlock);
    NewSpawns();
    // Blocked: no wave now, a look every 3 s.
    map().RestCreateball();
    EXPECT_EQ(NewSpawns(), 0);
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 1u);
    Seconds(5);
    EXPECT_EQ(NewSpawns(), 0);
    Unjam();
    // The look at 6 s finds the line flowing and drops a wave; then waves every 4 s.
    const int atSix = FramesToNextWave(120);
    EXPECT_NEAR(atSix, 60, 3);
    EXPECT_NEAR(FramesToNextWave(300), 240, 3);
}

TEST_F(LineFlow, AJamAtTheCrusherStopsThePressUntilItClears) {
    Boot({0});
    ClearLine();
    Jam(ProductsBallType::Normal, CrusherPoint(), 4, 0.35f);
    Seconds(0.5f);
    ASSERT_EQ(map().MfactoryFlowState(), FactoryFlowState::CrushBlock);
    MotionClip* press = map().motionClip();
    const float phase = press->indexFrame;
    const float x = press->ClipPlaneTran->position().x;
    Seconds(3);
    EXPECT_EQ(press->indexFrame, phase);
    EXPECT_EQ(press->ClipPlaneTran->position().x, x);
    EXPECT_EQ(NewSpawns(), 0);
    Unjam();
    // The press looks again every 2 s; the restart also brings the spawner back.
    Seconds(2.5f);
    EXPECT_NE(press->indexFrame, phase);
    EXPECT_GT(FramesToNextWave(240), 0);
}

TEST_F(LineFlow, AWaveDropsOneVehiclePerOwnedKindAtItsSpawnPointTowardsTheMiddle) {
    Boot({0, 1, 2, 3});
    ClearLine();
    map().CreateBallOnce();
    std::vector<ProductsBall*> cars = pool().CurrentBallsInWorld0();
    ASSERT_EQ(cars.size(), 4u);
    const auto& spawns = map()
                             .transform()
                             ->Find("ProjectOutPosList")
                             ->gameObject()
                             ->GetComponent<ProjectOutPosList>()
                             ->OutPutPos;
    ASSERT_EQ(spawns.size(), GameDataUtils::_currentBallDatas.size());
    for (std::size_t k = 0; k < cars.size(); ++k) {
        SCOPED_TRACE(k);
        ProductsBall* car = cars[k];
        EXPECT_EQ(car->_mIndexID, static_cast<int>(k));
        EXPECT_EQ(car->MCurrentBallData().WorthBase, Worth(static_cast<int>(k)));
        EXPECT_EQ(car->msprite()->sprite, GameDataUtils::_currentBallDatas[k]._mspriteBig);
        Vec3 spawn = spawns[k]->position();
        EXPECT_FLOAT_EQ(At(car).x, spawn.x);
        EXPECT_FLOAT_EQ(At(car).y, spawn.y);
        // Spawn points alternate between the walls: even kinds start left and go right.
        EXPECT_EQ(spawn.x < 0, k % 2 == 0);
        EXPECT_FLOAT_EQ(car->Rig()->velocity().x, k % 2 == 0 ? 2.0f : -2.0f);
        EXPECT_FLOAT_EQ(car->Rig()->velocity().y, 0);
        EXPECT_FALSE(car->isBoom);
    }
    // Higher kinds spawn higher up.
    for (std::size_t k = 1; k < spawns.size(); ++k)
        EXPECT_GT(spawns[k]->position().y, spawns[k - 1]->position().y);
}

TEST_F(LineFlow, BuyingANewKindDropsAWaveAtOnce) {
    Boot({0});
    ClearLine();
    GameDataUtils::_currentMoney = Big("1" + std::string(40, '0'));
    map().BuyOrUpgrateItemBall(1, false);
    EXPECT_TRUE(map().isNeedResetOutput);
    std::vector<ProductsBall*> cars = pool().CurrentBallsInWorld0();
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[1]->_mIndexID, 1);
    EXPECT_FLOAT_EQ(cars[1]->Rig()->velocity().x, -2.0f);
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 1u);
    // An upgrade of an owned kind restarts nothing.
    scheduler().UnSchedule("LocalLoopCreateBall");
    map().BuyOrUpgrateItemBall(0, false);
    EXPECT_FALSE(map().isNeedResetOutput);
    EXPECT_EQ(pool().CurrentBallsInWorld0().size(), 2u);
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 0u);
}

TEST_F(LineFlow, NoWaveDuringTheTutorial) {
    Boot({0});
    ClearLine();
    GameDataUtils::IsinGuidance = true;
    map().RestCreateball();
    EXPECT_TRUE(pool().CurrentBallsInWorld0().empty());
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 0u);
    GameDataUtils::IsinGuidance = false;
}

TEST_F(LineFlow, AWarningLineStaysUpWhileShownAndFadesTwoSecondsAfterTheLastShow) {
    Boot({0});
    ClearLine();
    WarningLines* lines = map().warningLines();
    LumTweenSpriteAlpha* down = lines->_mspriteRenderer1;
    ASSERT_NE(down, nullptr);
    EXPECT_FLOAT_EQ(down->GetAlpha(), 0);
    for (int i = 0; i < 3; ++i) {
        lines->ShowWarningEffect(1);
        Seconds(0.25f);
    }
    // Last shown at 0.5 s: still up at 2.4 s, gone once its fade has run after 2.5 s.
    Seconds(1.65f);
    EXPECT_FLOAT_EQ(down->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(lines->_mspriteRenderer0->GetAlpha(), 0);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(down->GetAlpha(), 0);
}

TEST_F(LineFlow, LiveObjectsAreKeptOffTheWalls) {
    Boot({0});
    ClearLine();
    struct WallCase {
        ProductsBallType type;
        float x;
        bool live;
        float after;
    } cases[] = {
        {ProductsBallType::Bingger, -3.1f, true, -2.1f},
        {ProductsBallType::Normal, 3.0f, true, 2.0f},
        {ProductsBallType::Smaller, 2.9f, true, 2.9f},
        {ProductsBallType::Bingger, -3.1f, false, -3.1f},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.x);
        ClearLine();
        ProductsBall* b = Place(c.type, {c.x, 30, 0}, true);
        if (c.live) {
            ASSERT_TRUE(RunUntil([&] { return b->IsRecycled(); }, kLiveFrames));
        }
        // The frame after it went live has run its per-frame step.
        Frames(2);
        EXPECT_NEAR(At(b).x, c.after, 1e-4f);
    }
}

TEST_F(LineFlow, ALargePieceByAWallAboveThePressIsPushedInwardsOnceInFiveSeconds) {
    Boot({0});
    ClearLine();
    ProductsBall* piece = Place(ProductsBallType::Normal, {-2.8f, 8, 0}, false);
    piece->Rig()->set_gravityScale(0);
    ColliderOf(piece)->set_enabled(false);
    auto putBack = [&] {
        piece->Rig()->set_position({-2.8f, 8});
        piece->Rig()->set_velocity({0, 0});
    };
    ASSERT_TRUE(RunUntil([&] { return piece->Rig()->velocity().x > 0; }, kLiveFrames + 3));
    // A force of 1000 for one step of 0.02 s.
    EXPECT_NEAR(piece->Rig()->velocity().x * piece->Rig()->mass(), 20, 0.5f);
    EXPECT_TRUE(piece->AddFoce);
    putBack();
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(piece->Rig()->velocity().x, 0);
    putBack();
    Seconds(0.6f);
    EXPECT_GT(piece->Rig()->velocity().x, 0);
}

TEST_F(LineFlow, TheSpecialProjectFallsAfterTheFirstLiveVehicleAndComesBack) {
    Boot({0});
    ClearLine();
    auto& rc = GameDataUtils::_randomContent;
    rc.StartTime = 1;
    rc.FadeTime = 1;
    rc.InterValTime = 2;
    GameDataUtils::isMonryCome = false;
    ProjectSpecific* project = map().projectSpecific();
    ASSERT_NE(project, nullptr);
    EXPECT_FLOAT_EQ(project->transform()->position().y, 30);
    Place(ProductsBallType::Bingger, {0, 30, 0}, true);
    Frames(kLiveFrames);
    EXPECT_TRUE(GameDataUtils::isMonryCome);
    Seconds(1);
    EXPECT_NEAR(project->transform()->position().x, 0, 0.5f);
    EXPECT_LT(project->transform()->position().y, 10.01f);
    EXPECT_FALSE(project->isCountdown);
    EXPECT_FALSE(project->_randomContent.StrID.empty());
    // Once it is down past the press its fade timer runs; then it is taken away.
    ASSERT_TRUE(RunUntil([&] { return project->isCountdown; }, 600));
    EXPECT_LE(project->transform()->position().y, map().GetMotionClipPos().y);
    Seconds(1);
    EXPECT_FLOAT_EQ(project->transform()->position().x, -30);
    EXPECT_FLOAT_EQ(project->transform()->position().y, 30);
    Seconds(2);
    EXPECT_FALSE(project->isCountdown);
    EXPECT_LT(project->transform()->position().y, 10.01f);
}

// Every kind owned: more vehicles arrive than the press takes, so they pile up, but only in
// front of the press, where the watch sees them and holds the spawner back. Nothing up the
// shaft holds them, so the pile stays bounded and the press keeps splitting.
TEST_F(LineFlow, AFullShaftPilesUpAtThePressWhereTheWatchHoldsTheSpawnerBack) {
    std::vector<int> all;
    for (int k = 0; k < 12; ++k)
        all.push_back(k);
    Boot(all);
    int blockedLooks = 0;
    size_t mostWhole = 0;
    BigInteger crushedAtMinute;
    for (int look = 0; look < 4 * 120; ++look) {
        Seconds(0.25f);
        if (map().MfactoryFlowState() == FactoryFlowState::ExtrusionBlock) ++blockedLooks;
        mostWhole = std::max(mostWhole, pool().CurrentBallsInWorld0().size());
        if (look == 4 * 60) crushedAtMinute = GameDataUtils::_achievementBuriedPoint._CurshedNum;
    }
    EXPECT_GT(blockedLooks, 4 * 10) << "the press should be jammed for a good part of the run";
    EXPECT_LT(mostWhole, 60u) << "vehicles must not pile up out of the watch's sight";
    EXPECT_GT(GameDataUtils::_achievementBuriedPoint._CurshedNum, crushedAtMinute + BigInteger(20));
    int stuckUpTheShaft = 0;
    for (ProductsBall* b : pool().CurrentBallsInWorld0())
        if (At(b).y > 10 && At(b).y < 14) ++stuckUpTheShaft;
    EXPECT_LE(stuckUpTheShaft, 3);
}

// A heap of vehicles in the funnel over the press, as a day of play left one (the press grown
// six levels, gravity at 1.6), settled and asleep: it must drain through the press, not stand
// there with the spawner held back for good.
TEST_F(LineFlow, AHeapInThePressFunnelDrainsThroughThePress) {
    Boot({0, 1, 2, 3, 4, 5, 6, 7});
    for (int part : {2, 7})
        for (int level = 0; level < 6; ++level) {
            GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(60, '0'));
            map().BuyOrUpgrateItemParts(part, false);
        }
    ClearLine();
    CancelAll("LocalLoopCreateBall");  // only the heap is on the line
    const float heap[][3] = {
        {2.36f, 7.93f, -64},  {-1.60f, 7.38f, -49}, {1.14f, 6.45f, 139},  {-0.76f, 6.82f, 32},
        {-1.07f, 8.51f, 131}, {0.48f, 7.58f, 123},  {0.09f, 7.14f, 123},  {2.21f, 8.84f, 206},
        {1.30f, 8.00f, -140}, {1.89f, 7.31f, 139},  {-1.92f, 6.87f, 131}, {-0.69f, 7.67f, 41},
        {0.14f, 8.94f, -49},  {0.97f, 8.48f, 40},   {1.52f, 6.88f, 139},  {-2.45f, 7.99f, 82},
        {-1.50f, 8.14f, -49}, {-0.28f, 8.55f, 131}, {1.03f, 9.27f, 40},   {-1.10f, 9.42f, -48}};
    std::vector<ProductsBall*> placed;
    for (const auto& v : heap) {
        ProductsBall* b = Place(ProductsBallType::Bingger, {v[0], v[1], 0}, false, 1);
        ASSERT_NE(b, nullptr);
        b->transform()->set_eulerAngles({0, 0, v[2]});
        placed.push_back(b);
    }
    Frames(1);
    for (ProductsBall* b : placed)
        b->Rig()->Sleep();
    const BigInteger before = GameDataUtils::_achievementBuriedPoint._CurshedNum;
    RunUntil([&] { return pool().CurrentBallsInWorld0().empty(); }, 60 * 60);
    EXPECT_EQ(pool().CurrentBallsInWorld0().size(), 0u) << "vehicles left standing over the press";
    EXPECT_GE(GameDataUtils::_achievementBuriedPoint._CurshedNum, before + BigInteger(20));
}

}  // namespace
}  // namespace linetest
