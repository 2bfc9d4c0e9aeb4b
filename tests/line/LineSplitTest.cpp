// Where vehicles and pieces split on the real line: a whole vehicle at the press (below the
// clip point, touching a press plate or another vehicle) or at the 2.8 line; a large piece only
// once a crusher tooth has marked it and it is down at the division height; small pieces pay
// at -2.74; anything below -5 leaves without paying.
#include <gtest/gtest.h>

#include "core/Input.h"
#include "line/LineFixture.h"
#include "line/SawPlate.h"
#include "line/TrianglesObj.h"
#include "ui/EventSystem.h"

namespace linetest {
namespace {

// Each test starts with kind 0 booted, an emptied line and a press held open. The plates must stay
// still because the vehicle cases below rely on x = -1.85 touching the left plate and x = 0
// touching neither.
class LineSplit : public LineFixture {
  protected:
    void SetUp() override {
        Boot({0});
        ClearLine();
        HoldPressOpen();
        UncapExperience();
    }
};

// The one splits flag drives the checks on the vehicle itself, the number of pieces and the
// crushed count, so a row cannot expect half a split.
struct VehicleCase {
    const char* what;
    Vec3 at;
    bool tutorial;
    bool splits;
};

TEST_F(LineSplit, WholeVehicleSplitsBelowTheClipPointOnContactOrAtTheLine) {
    // The plate cases sit at 4.9 and 5.3, on either side of 5.1. If the clip point moves, stop
    // here instead of letting the rows test something else.
    ASSERT_FLOAT_EQ(map().GetMotionClipPos().y, 5.1f);
    const VehicleCase cases[] = {
        {"touching the open left plate below the clip point", {-1.85f, 4.9f, 0}, false, true},
        {"touching the plate but above the clip point", {-1.85f, 5.3f, 0}, false, false},
        {"between the open plates, touching nothing", {0, 4.9f, 0}, false, false},
        {"just above the 2.8 line", {0, 2.85f, 0}, false, false},
        {"on the 2.8 line", {0, 2.8f, 0}, false, true},
        {"on the 2.8 line during the tutorial", {0, 2.8f, 0}, true, false},
        {"touching the plate during the tutorial", {-1.85f, 4.9f, 0}, true, false},
    };
    for (const VehicleCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLine();
        GameDataUtils::IsinGuidance = c.tutorial;
        // The crushed count is compared as a difference, so what earlier cases added to it does
        // not matter.
        BigInteger crushed = Crushed();
        ProductsBall* car = Place(ProductsBallType::Bingger, c.at, true);
        // A placed vehicle takes up to kLiveFrames to go live, and the three extra frames leave
        // time for the split to happen.
        Frames(kLiveFrames + 3);
        // The flag is static and the last row sets it, so without this line it would still be set
        // when the loop ends.
        GameDataUtils::IsinGuidance = false;
        // IsRecycled() reads true while a vehicle is live on the line, and false before it goes
        // live or after it has left. A split vehicle is therefore expected to read false.
        EXPECT_EQ(car->IsRecycled(), !c.splits);
        EXPECT_EQ(pool().CurrentBallsInWorld1().size(), c.splits ? 3u : 0u);
        EXPECT_EQ(Crushed() - crushed, BigInteger(c.splits ? 1 : 0));
        // Splitting a vehicle pays nothing by itself; the tests further down show money coming
        // from the small pieces.
        EXPECT_EQ(GameDataUtils::_collectMoney, BigInteger(0));
    }
}

TEST_F(LineSplit, AVehicleTouchingAnotherBelowTheClipPointSplits) {
    // The first of the two to look finds the other and splits; once it is parked its collider
    // is off, so the second one then touches nothing and stays whole.
    struct PairCase {
        float y;
        // The heights 4.5 and 6.0 lie on either side of the 5.1 clip point, while the x positions
        // stay 0.6 apart in both rows, so height alone decides the result.
        bool oneSplits;
    } cases[] = {{4.5f, true}, {6.0f, false}};
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.y);
        ClearLine();
        BigInteger crushed = Crushed();
        ProductsBall* a = Place(ProductsBallType::Bingger, {-0.3f, c.y, 0}, true);
        ProductsBall* b = Place(ProductsBallType::Bingger, {0.3f, c.y, 0}, true);
        Frames(kLiveFrames + 3);
        // Counting the vehicles left whole, without naming one, keeps the test independent of
        // which of the two looks first.
        const int whole = (a->IsRecycled() ? 1 : 0) + (b->IsRecycled() ? 1 : 0);
        EXPECT_EQ(whole, c.oneSplits ? 1 : 2);
        // One split gives three pieces. Six would mean that both vehicles had split.
        EXPECT_EQ(pool().CurrentBallsInWorld1().size(), c.oneSplits ? 3u : 0u);
        EXPECT_EQ(Crushed() - crushed, BigInteger(c.oneSplits ? 1 : 0));
    }
}

TEST_F(LineSplit, ThePiecesOfAVehicleShowItsThreeThirdsAndCarryItsData) {
    // At y = 2.7 and x = 0 the vehicle is under the 2.8 line and between the plates, so it splits
    // without any contact.
    ProductsBall* car = Place(ProductsBallType::Bingger, {0, 2.7f, 0}, true);
    // The position is read before any frame runs, because a vehicle that has split is moved off
    // the line and no longer shows where it was.
    Vec3 at = At(car);
    Frames(kLiveFrames + 2);
    ASSERT_FALSE(car->IsRecycled());
    std::vector<ProductsBall*> pieces = pool().CurrentBallsInWorld1();
    ASSERT_EQ(pieces.size(), 3u);
    const CurrentBallData& data = GameDataUtils::_currentBallDatas[0];
    // The order matters: piece i has to show third i, so the list of pieces is expected in the
    // order left to right in this array.
    const SpriteRef thirds[] = {data._msprite0, data._msprite1, data._msprite2};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i]->msprite()->sprite, thirds[i]);
        EXPECT_EQ(pieces[i]->MCurrentBallData().WorthBase, data.WorthBase);
        EXPECT_EQ(pieces[i]->_mIndexID, 0);
        // New pieces must start unmarked. One that inherited a mark would split again at the
        // division height without meeting a tooth.
        EXPECT_FALSE(pieces[i]->isHasTrigger);
        // Within the random spread of 0.4 around the split, plus a few steps of fall.
        EXPECT_NEAR(At(pieces[i]).x, at.x, 0.45f);
        EXPECT_NEAR(At(pieces[i]).y, at.y, 0.8f);
    }
}

TEST_F(LineSplit, ATeethTouchMarksOnlyLargePiecesAndOnlyOnce) {
    SawPlate* plate = map().dPlateing()->sawPlate0;
    // Checked with an assert because the next line indexes element 0.
    ASSERT_FALSE(plate->allTrianglesObj.empty());
    auto* tooth = plate->allTrianglesObj[0]->gameObject()->GetComponent<TrianglesObj>();
    ASSERT_NE(tooth, nullptr);
    struct MarkCase {
        ProductsBallType type;
        bool markedBefore;
        bool markedAfter;
    } cases[] = {
        {ProductsBallType::Bingger, false, false},
        {ProductsBallType::Normal, false, true},
        {ProductsBallType::Normal, true, true},
        {ProductsBallType::Smaller, false, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The ball is put at y = 30 and no frame runs, so the direct handler calls below are the
        // only thing that can change the mark.
        ProductsBall* b = Place(c.type, {0, 30, 0}, true);
        b->isHasTrigger = c.markedBefore;
        tooth->OnTriggerEnter2D(ColliderOf(b));
        // The second touch must leave the result of the first alone: a marked large piece stays
        // marked, and the other types stay unmarked.
        tooth->OnTriggerEnter2D(ColliderOf(b));
        EXPECT_EQ(b->isHasTrigger, c.markedAfter);
    }
}

// A smallPieces of 0 also means that the ball itself is expected to be still live on the line at
// the end.
struct PieceCase {
    const char* what;
    ProductsBallType type;
    Vec3 at;
    bool held;
    bool marked;
    int smallPieces;  // made by a split within the first frames of life
};

TEST_F(LineSplit, ALargePieceSplitsOnlyWhenMarkedAndDownAtTheDivisionHeight) {
    const float division = map().dPlateing()->_DPlateingDivisionPoint;
    // The rows at 0.55 and 0.5 depend on this height: the first must stay whole and the second,
    // exactly on it, must split.
    ASSERT_FLOAT_EQ(division, 0.5f);
    // The whole vehicle is held at 3.5, above the 2.8 line and between the open plates, so the
    // vehicle rules do not split it either and only the mark is tested.
    const PieceCase cases[] = {
        {"marked, just above the division height",
         ProductsBallType::Normal,
         {0, 0.55f, 0},
         true,
         true,
         0},
        {"marked, at the division height", ProductsBallType::Normal, {0, 0.5f, 0}, true, true, 3},
        {"marked, below it", ProductsBallType::Normal, {0, -1, 0}, true, true, 3},
        {"unmarked, below it", ProductsBallType::Normal, {0, -1, 0}, true, false, 0},
        {"a marked small piece below it", ProductsBallType::Smaller, {0, 0.3f, 0}, true, true, 0},
        {"a marked whole vehicle is not a piece",
         ProductsBallType::Bingger,
         {0, 3.5f, 0},
         true,
         true,
         0},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLine();
        ProductsBall* b = Place(c.type, c.at, c.held);
        // The mark is set by hand before any frame runs, so a row needs no contact with a tooth.
        b->isHasTrigger = c.marked;
        Frames(kLiveFrames + 3);
        EXPECT_EQ(b->IsRecycled(), c.smallPieces == 0);
        // The second list holds the small pieces, and a small piece under test is in it too. A
        // marked large piece at 0.5 gives 0 + 3 = 3, and the marked small piece gives 1 + 0 = 1.
        const std::size_t subject = c.type == ProductsBallType::Smaller ? 1 : 0;
        EXPECT_EQ(pool().CurrentBallsInWorld2().size(),
                  subject + static_cast<std::size_t>(c.smallPieces));
    }
}

TEST_F(LineSplit, AnUntouchedLargePieceFallsOutBelowMinusFiveWithoutPaying) {
    // Dropped below the crusher, where no tooth reaches it.
    ProductsBall* piece = Place(ProductsBallType::Normal, {0, -0.6f, 0}, false);
    // IsRecycled() is also false before the piece goes live, so that alone would end the wait on
    // the first frame. The wait must first have seen the piece live below -4.5, which also shows
    // that it left near -5 and not higher up.
    bool seenLowest = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (piece->IsRecycled() && At(piece).y < -4.5f) seenLowest = true;
            return !piece->IsRecycled() && seenLowest;
        },
        240));
    EXPECT_FALSE(piece->isHasTrigger);
    // No small pieces means that it left whole, so the zero money below is not just a payment
    // still to come.
    EXPECT_TRUE(pool().CurrentBallsInWorld2().empty());
    EXPECT_EQ(GameDataUtils::_collectMoney, BigInteger(0));
    EXPECT_EQ(GameDataUtils::_currentExp, BigInteger(0));
}

TEST_F(LineSplit, APieceDroppedOnTheCrusherIsMarkedByATooth) {
    ProductsBall* piece = Place(ProductsBallType::Normal, {1.2f, 2.6f, 0}, false);
    bool marked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The mark is latched while the piece is live, because the wait ends only after it has
            // left the line and its own flag may no longer tell.
            marked |= piece->IsRecycled() && piece->isHasTrigger;
            return marked && !piece->IsRecycled();
        },
        600));
    // It split, and its three small pieces fall out and pay.
    ASSERT_TRUE(RunUntil([&] { return pool().CurrentBallsInWorld2().empty(); }, 600));
    // Each of the three small pieces pays one Worth(), so a lost piece or a double payment would
    // both show here.
    EXPECT_EQ(GameDataUtils::_collectMoney, Worth() * BigInteger(3));
}

struct SmallCase {
    const char* what;
    Vec3 at;
    bool pays;
};

TEST_F(LineSplit, ASmallPiecePaysOnceAtMinusTwoSeventyFourAndNeverBelowMinusFive) {
    const SmallCase cases[] = {
        {"dropped from above the pay line", {0, -1, 0}, true},
        {"put below the pay line", {0, -3, 0}, true},
        {"put below the fall-out line", {0, -5.2f, 0}, false},
    };
    for (const SmallCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLine();
        // Money must start at zero in each case, since the wait below takes any other value as the
        // sign that the piece has paid.
        GameDataUtils::_collectMoney = BigInteger(0);
        ProductsBall* piece = Place(ProductsBallType::Smaller, c.at, false);
        float lowestLive = c.at.y;
        // The result is compared with c.pays, so for the row at -5.2 running out all 180 frames
        // without a payment is the expected outcome.
        ASSERT_TRUE(RunUntil(
                        [&] {
                            if (piece->IsRecycled()) lowestLive = std::min(lowestLive, At(piece).y);
                            return !piece->IsRecycled() &&
                                   GameDataUtils::_collectMoney != BigInteger(0);
                        },
                        180) == c.pays);
        // This holds for the row that does not pay as well: the piece leaves the line either way.
        EXPECT_FALSE(piece->IsRecycled());
        EXPECT_EQ(GameDataUtils::_collectMoney, c.pays ? Worth() : BigInteger(0));
        // It paid at the first step at or below -2.74, so it was never seen live far below.
        if (c.pays) {
            // The limit leaves 0.46 below the pay line for the last step of the fall. The piece
            // put at -3 also passes, provided it pays before falling another 0.2.
            EXPECT_GT(lowestLive, -3.2f);
        }
    }
}

// A tap counts when a touch is down and the factory's drag surface holds the selection.
class LineTap : public LineSplit {
  protected:
    void SetUp() override {
        // The line must be booted before the objects are created and the pointer goes down. The
        // frame at the end lets the input take up the touch.
        LineSplit::SetUp();
        dropContent_ = platform::GameObject::Create("DropContent");
        otherSurface_ = platform::GameObject::Create("UITop");
        platform::Input::PointerDown({1, 1});
        Frames(1);
    }
    void TearDown() override {
        // Input state is static, so a touch left down would carry over into later tests.
        platform::Input::Reset();
        LineSplit::TearDown();
    }
    void Select(platform::GameObject* go) {
        platform::EventSystem::current()->SetSelectedGameObject(go);
    }
    static BigInteger Taps() { return GameDataUtils::_achievementBuriedPoint._TapAndBreak; }

    platform::GameObject* dropContent_ = nullptr;
    platform::GameObject* otherSurface_ = nullptr;
};

// The counted flag also says whether the vehicle is expected to leave the line, since a tap that
// counts either splits it or blasts it.
struct TapCase {
    const char* what;
    ProductsBallType type;
    Vec3 at;
    bool bomb;
    bool waitLive;
    bool onDropContent;
    int pieces;        // large pieces made by the tap
    int paidVehicles;  // vehicles paid 45 times by a blast
    bool counted;      // one more in the tap counter
};

TEST_F(LineTap, ATapSplitsAVehicleWithoutCountingItCrushed) {
    const TapCase cases[] = {
        {"a vehicle not yet live",
         ProductsBallType::Bingger,
         {0, 8, 0},
         false,
         false,
         true,
         3,
         0,
         true},
        {"a live vehicle", ProductsBallType::Bingger, {0, 8, 0}, false, true, true, 3, 0, true},
        {"a live bomb blasts", ProductsBallType::Bingger, {0, 8, 0}, true, true, true, 0, 1, true},
        {"a bomb not yet live splits",
         ProductsBallType::Bingger,
         {0, 8, 0},
         true,
         false,
         true,
         3,
         0,
         true},
        {"a live bomb above height 10 splits",
         ProductsBallType::Bingger,
         {0, 10.5f, 0},
         true,
         true,
         true,
         3,
         0,
         true},
        {"the selection is elsewhere",
         ProductsBallType::Bingger,
         {0, 8, 0},
         false,
         true,
         false,
         0,
         0,
         false},
        {"a large piece is not tapped",
         ProductsBallType::Normal,
         {0, 8, 0},
         false,
         true,
         true,
         0,
         0,
         false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLine();
        GameDataUtils::_currentMoney = BigInteger(0);
        ProductsBall* b = Place(c.type, c.at, true);
        b->isBoom = c.bomb;
        // Without this wait the tap comes before a single frame has run, while the ball is not yet
        // live. That is what separates a bomb that blasts from one that merely splits.
        if (c.waitLive) {
            ASSERT_TRUE(RunUntil([&] { return b->IsRecycled(); }, kLiveFrames));
        }
        // The starting values are taken after the wait, so that the differences hold only what the
        // tap did.
        const BigInteger crushed = Crushed();
        const BigInteger taps = Taps();
        const std::size_t large = pool().CurrentBallsInWorld1().size();
        Select(c.onDropContent ? dropContent_ : otherSurface_);
        // No frame runs after the call, so the split or blast has to be complete when it returns.
        b->OnMouseUp();
        EXPECT_EQ(pool().CurrentBallsInWorld1().size() - large, static_cast<std::size_t>(c.pieces));
        // The blasted bomb is the only vehicle on the line, so it pays for itself: 45 * 1 times
        // Worth(). Rows with no paid vehicle expect exactly zero.
        EXPECT_EQ(GameDataUtils::_currentMoney, Worth() * BigInteger(45 * c.paidVehicles));
        EXPECT_EQ(Taps() - taps, BigInteger(c.counted ? 1 : 0));
        EXPECT_EQ(Crushed(), crushed);
        // A tapped vehicle leaves the line (split or blasted).
        EXPECT_EQ(At(b).y == 1000, c.counted);
    }
}

TEST_F(LineTap, WithoutATouchATapIsIgnored) {
    // This lifts the touch made in SetUp, and the frame lets touchCount() drop to 0. The selection
    // below is the right one, so only the touch is lacking.
    platform::Input::Reset();
    Frames(1);
    ASSERT_EQ(platform::Input::touchCount(), 0);
    ProductsBall* car = Place(ProductsBallType::Bingger, {0, 8, 0}, true);
    Select(dropContent_);
    car->OnMouseUp();
    EXPECT_TRUE(pool().CurrentBallsInWorld1().empty());
    EXPECT_NEAR(At(car).y, 8, 1e-4f);
}

TEST_F(LineTap, DuringTheTutorialOnlyTheTapItAsksForCounts) {
    GameDataUtils::IsinGuidance = true;
    // With nothing selected, the second tap below still counts, so during the tutorial
    // guidanceBallClick decides and not the drag surface.
    Select(nullptr);
    ProductsBall* car = Place(ProductsBallType::Bingger, {0, 8, 0}, true);
    map().guidanceBallClick = false;
    car->OnMouseUp();
    EXPECT_TRUE(pool().CurrentBallsInWorld1().empty());
    map().guidanceBallClick = true;
    const BigInteger taps = Taps();
    car->OnMouseUp();
    EXPECT_EQ(pool().CurrentBallsInWorld1().size(), 3u);
    EXPECT_EQ(Taps() - taps, BigInteger(1));
    GameDataUtils::IsinGuidance = false;
}

}  // namespace
}  // namespace linetest
