// The two machines the vehicles meet: the press's stroke (its pace, its turning sounds, its
// size) and the crusher's saw plates (their track, the spacing of the teeth, their layout, and
// the glow a rebuild must keep while a machine buff runs).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/MSoundManager.h"
#include "line/LineFixture.h"
#include "line/SawPlate.h"

namespace linetest {
namespace {

// Puts the press and the crusher of a booted line into chosen states and compares what they
// compute with worked numbers. The LineMachine tests write fields such as Speed, Size or Radio,
// call the machine's own setup or step method, and read back plates and teeth. Sounds and buffs
// live in static tables that outlast a test, so the tests clear what they rely on. A second,
// parameterized suite works from the outside: it buys machine parts on a running line and watches
// the crushed-vehicle counter.
class LineMachine : public LineFixture {
  protected:
    void SetUp() override {
        Boot({0});
        ClearLine();
    }
    // Loaded audio in the sound's entry is the trace that it was played. Call ForgetSounds first,
    // or a sound from before the step under test counts too.
    static bool Played(const std::string& name) {
        return !MSoundManager::soundDemoAudioDatas()[name].audio.empty();
    }
    static void ForgetSounds() {
        for (auto& [name, data] : MSoundManager::soundDemoAudioDatas())
            data.audio = {};
    }
    // Needs a tooth with a "GlowSprite" child that carries a SpriteRenderer; the chain of calls
    // has no null check.
    static platform::Color Glow(platform::Transform* tooth) {
        return tooth->Find("GlowSprite")
            ->gameObject()
            ->GetComponent<platform::SpriteRenderer>()
            ->color;
    }
};

TEST_F(LineMachine, TheSoundOfAStrokeFollowsThePressSpeed) {
    // The cases sit on both sides of the limits: 1.2 and 5.4 already belong to the upper band,
    // while 1.19 and 5.39 stay below. Bands 1 and 2 part somewhere between 2.0 and 2.25.
    struct BandCase {
        float speed;
        int band;
    } cases[] = {{0.5f, 0}, {1.19f, 0}, {1.2f, 1}, {2.0f, 1}, {2.25f, 2}, {5.39f, 2}, {5.4f, 3}};
    for (const BandCase& c : cases)
        EXPECT_EQ(MotionClip::SoundBand(c.speed), c.band) << c.speed;
}

TEST_F(LineMachine, AStrokeAtSpeedTwoRisesFiftyOneStepsAndTurnsWithItsSound) {
    MotionClip* press = map().motionClip();
    CancelAll("LoopMotionClip");
    press->Speed = 2;
    press->indexFrame = 0;
    press->isClose = false;
    ForgetSounds();
    // Each call of LoopMotionClip queues the next one, so the queued unit is cancelled to keep one
    // call equal to one step.
    auto run = [&] {
        press->LoopMotionClip();
        CancelAll("LoopMotionClip");
        // The plates stand at plus and minus the opening, within the press's range.
        const float d = press->ClipPlaneTran1->position().x;
        EXPECT_FLOAT_EQ(press->ClipPlaneTran->position().x, -d);
        // 2.6 and 4.6 are the limits of a press of size 1, as in the size test below; the slack
        // takes up single-precision rounding.
        EXPECT_GE(d, 2.6f - 1e-4f);
        EXPECT_LE(d, 4.6f + 1e-4f);
    };
    int runs = 0;
    // The push sound is checked before each run, so it must be silent through 51 runs and heard
    // only in the turning one. The cap of 100 turns a press that never closes into a failed count
    // instead of an endless loop.
    while (!press->isClose && runs < 100) {
        EXPECT_FALSE(Played("MotionPush1"));
        run();
        ++runs;
    }
    // 51 additions of 0.02 in single precision reach 1; the 52nd run finds it, turns, plays
    // the push sound and still moves the phase up once.
    EXPECT_EQ(runs, 52);
    EXPECT_TRUE(Played("MotionPush1"));
    EXPECT_NEAR(press->indexFrame, 1.04f, 1e-3f);
    EXPECT_FALSE(Played("MotionBack1"));
    // The count carries on from 52, which leaves the way back up to 148 runs.
    while (press->isClose && runs < 200) {
        run();
        ++runs;
    }
    EXPECT_TRUE(Played("MotionBack1"));
    // Speed 2 lies in band 1, so the sounds of the neighbouring bands must stay silent.
    EXPECT_FALSE(Played("MotionPush0"));
    EXPECT_FALSE(Played("MotionBack2"));
}

// Size 2 comes twice, with size 1 between, to show that the setup works from fixed base values and
// does not add to the last result. The travel stays 2 wide at either size: 6.93 - 4.93 and 4.6 -
// 2.6.
TEST_F(LineMachine, ALargerPressOpensWiderAndStandsHigher) {
    MotionClip* press = map().motionClip();
    struct SizeCase {
        float size, maxWidth, minWidth, height, clipHeight;
    } cases[] = {
        {2, 6.93f, 4.93f, 5.1f, 6.1f}, {1, 4.6f, 2.6f, 4.6f, 5.1f}, {2, 6.93f, 4.93f, 5.1f, 6.1f}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.size);
        press->Size = c.size;
        press->SetingMotionClip();
        EXPECT_FLOAT_EQ(press->mMaxWidthClipSize, c.maxWidth);
        EXPECT_FLOAT_EQ(press->mMinWidthClipSize, c.minWidth);
        EXPECT_FLOAT_EQ(press->tempVec.y, c.height);
        EXPECT_FLOAT_EQ(press->ClipPlaneTran->localScale().x, c.size);
        // The second plate takes the size with a negative sign in y, which mirrors it.
        EXPECT_FLOAT_EQ(press->ClipPlaneTran1->localScale().y, -c.size);
        // The next stroke step puts the plates at that height.
        Frames(2);
        EXPECT_FLOAT_EQ(press->ClipPlaneTran->position().y, c.height);
        EXPECT_FLOAT_EQ(press->ClipPlaneTran1->position().y, c.height);
        // The reported position lies half the size above the plates: 5.1 + 1 = 6.1 for size 2, 4.6
        // + 0.5 = 5.1 for size 1.
        EXPECT_NEAR(map().GetMotionClipPos().y, c.clipHeight, 1e-4f);
    }
}

struct TrackCase {
    float journey;
    int section;
    float x, y, angle;
};

// A journey is the distance along the track from the left end of the top. With radius 0.9 the top
// takes 4 and the half circle 0.9 * pi = 2.8274, so a journey of 5.4137 is halfway round, at (0.9,
// 0) and turned by -90 degrees.
TEST_F(LineMachine, ATeethTrackRunsRightOnTopDownTheHalfCircleAndLeftBelow) {
    SawPlate* plate = map().dPlateing()->sawPlate0;
    ASSERT_FLOAT_EQ(plate->radio, 0.9f);
    const float pi = SawPlate::MPI;
    const float r = 0.9f;
    const TrackCase cases[] = {
        {0, 0, -4, r, 0},
        {2, 0, -2, r, 0},
        {4, 1, 0, r, 0},
        {4 + r * pi / 2, 1, r, 0, -90},
        {4 + r * pi, 2, 0, -r, -180},
        {8 + r * pi, 2, -4, -r, -180},
    };
    platform::Transform* probe = plate->allTrianglesObj.front();
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.journey);
        // A journey exactly on a border belongs to the section that starts there: 4 is already the
        // half circle.
        EXPECT_EQ(plate->JourneyAre(c.journey), c.section);
        plate->CaculatingVecFormJourney(probe, c.journey);
        EXPECT_NEAR(probe->localPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(probe->localPosition().y, c.y, 1e-4f);
        const float angle = probe->localEulerAngles().z;
        // Angles are compared modulo a full turn, because -90 may be read back as 270.
        EXPECT_NEAR(std::remainder(angle - c.angle, 360.0f), 0, 1e-3f);
    }
}

// Two straights of 4 and the half circle make 10.8274, and a sixth of that is 1.8046. The plate
// that is not the right one starts half a share later, at 0.9023, so the two rows run out of step.
TEST_F(LineMachine, SixTeethOnAPlateStandAnEqualShareOfTheTrackApart) {
    DPlateing* crusher = map().dPlateing();
    crusher->OnSetingDPlateing();
    for (SawPlate* plate : {crusher->sawPlate0, crusher->sawPlate1}) {
        SCOPED_TRACE(plate->isRight);
        EXPECT_NEAR(plate->_totalJourney, 10.8274f, 1e-3f);
        EXPECT_NEAR(plate->AverageJourney, 1.8046f, 1e-3f);
        ASSERT_EQ(plate->_currentTriJourney.size(), 6u);
        const float first = plate->isRight ? 0 : 0.9023f;
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(plate->_currentTriJourney[i], first + 1.8046f * static_cast<float>(i),
                        1e-3f);
        // Laid out still; they move from 0.1 s on.
        EXPECT_FALSE(plate->isInit);
    }
    Seconds(0.1f);
    EXPECT_TRUE(crusher->sawPlate0->isInit);
    EXPECT_TRUE(crusher->sawPlate1->isInit);
    const float before = crusher->sawPlate0->_currentTriJourney[1];
    Frames(6);
    EXPECT_GT(crusher->sawPlate0->_currentTriJourney[1], before);
}

// The layout scales with the radius over 0.9. For 1.35 the factor is 1.5, giving an offset of
// 1.425, a black place of 1.65 and a track of 2.25. The right plate stands on the negative side.
TEST_F(LineMachine, TheCrusherLaysOutItsPlatesForItsRadius) {
    DPlateing* crusher = map().dPlateing();
    struct RadiusCase {
        float radius;
    } cases[] = {{0.9f}, {1.35f}};
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.radius);
        crusher->Radio = c.radius;
        crusher->teethSize = 0.3f;
        crusher->OnSetingDPlateing();
        for (SawPlate* plate : {crusher->sawPlate0, crusher->sawPlate1}) {
            const float side = plate->isRight ? -1.0f : 1.0f;
            EXPECT_FLOAT_EQ(plate->transform()->localPosition().x, side * c.radius * 0.95f / 0.9f);
            EXPECT_FLOAT_EQ(plate->_mBlackPlace->localScale().x, c.radius * 1.1f / 0.9f);
            EXPECT_FLOAT_EQ(plate->TrackObj->localScale().x, c.radius * 1.5f / 0.9f);
            EXPECT_FLOAT_EQ(plate->AddJourney, crusher->Speed);
            for (platform::Transform* tooth : plate->allTrianglesObj)
                EXPECT_FLOAT_EQ(tooth->localScale().x, 0.3f);
        }
    }
}

TEST_F(LineMachine, RebuiltTeethKeepTheirGlowWhileAMachineBuffRuns) {
    const platform::Color yellow(1, 221.0f / 255.0f, 0, 1);
    DPlateing* crusher = map().dPlateing();
    struct GlowCase {
        const char* buff;
        bool lit;
    } cases[] = {{"Firepower", true}, {"SpOutPut", true}, {"RareMetals", false}, {"", false}};
    for (const GlowCase& c : cases) {
        SCOPED_TRACE(c.buff);
        // The slot is written directly instead of through AddDefineBuff, so the glow can only come
        // from the rebuild reading the slot.
        GameDataUtils::_AllBuffsList[3] = BaseBuff{c.buff[0] ? 60 : 0, c.buff, 0, false, 0};
        crusher->teethNum = 7;
        crusher->OnSetingDPlateing();
        for (SawPlate* plate : {crusher->sawPlate0, crusher->sawPlate1}) {
            ASSERT_EQ(plate->allTrianglesObj.size(), 7u);
            for (platform::Transform* tooth : plate->allTrianglesObj) {
                platform::Color g = Glow(tooth);
                if (c.lit) {
                    EXPECT_NEAR(g.g, yellow.g, 1e-3f);
                    EXPECT_FLOAT_EQ(g.b, 0);
                    EXPECT_FLOAT_EQ(g.a, 1);
                } else {
                    EXPECT_FLOAT_EQ(g.a, 0);
                }
            }
        }
    }
    // The buff list is static and would carry the last entry into later tests.
    GameDataUtils::_AllBuffsList[3] = BaseBuff{};
}

// A player may take any machine part to its top level before the others. Whatever the mix, the
// line must keep splitting: teeth packed so close that pieces find no gap between them, or
// plates that never close on a vehicle, would stop the income for good.
struct PartMix {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    std::vector<int> parts;
};
class TopLevelMachines : public LineFixture, public ::testing::WithParamInterface<PartMix> {};

TEST_P(TopLevelMachines, KeepTheLineSplitting) {
    Boot({0, 1, 2, 3, 4, 5, 6});
    for (int part : GetParam().parts) {
        const auto row = static_cast<std::size_t>(part);
        // The guard ends the loop after 40 tries if a purchase fails to raise the level.
        for (int guard = 0; guard < 40 && GameDataUtils::_PartsOptionData[row]._mPromotionLevel <
                                              GameDataUtils::_worldPartsDatas[row].LvMax;
             ++guard) {
            // Cash is refilled before each purchase, because prices grow with every level and one
            // sum might run out.
            GameDataUtils::_currentMoney = *BigInteger::Parse("1" + std::string(60, '0'));
            map().BuyOrUpgrateItemParts(part, false);
        }
    }
    // The upgraded line gets 20 s to settle before the count starts.
    Seconds(20);
    const BigInteger before = GameDataUtils::_achievementBuriedPoint._CurshedNum;
    Seconds(60);
    // Seven kinds bring about a hundred vehicles a minute; a working line splits dozens.
    EXPECT_GT(GameDataUtils::_achievementBuriedPoint._CurshedNum, before + BigInteger(30));
}

INSTANTIATE_TEST_SUITE_P(Mixes, TopLevelMachines,
                         ::testing::Values(PartMix{"EveryPart", {0, 1, 2, 3, 4, 5, 6, 7}},
                                           PartMix{"TheTeethOnly", {5, 6}},
                                           PartMix{"ThePressAndTheSpawningOnly", {0, 1, 2}},
                                           PartMix{"TheCrushersSizeAndSpeedOnly", {3, 4}}),
                         [](const ::testing::TestParamInfo<PartMix>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
}  // namespace linetest
