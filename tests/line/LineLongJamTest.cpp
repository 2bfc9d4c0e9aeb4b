// A long jam at the crusher must not leave the scheduler fuller than before: while jammed, the
// press looks again every 2 s and each look re-arms the spawner, which has to replace its
// pending unit rather than pile up copies of it for the rest of the run.
#include <gtest/gtest.h>

#include "line/LineFixture.h"
#include "line/LineMarkers.h"

namespace linetest {
namespace {

class LineLongJam : public LineFixture {};

TEST_F(LineLongJam, TheSpawnerKeepsOneUnitThroughAndAfterACrusherJam) {
    Boot({0});
    ClearLine();
    const std::size_t pendingBefore = scheduler().pendingCount();
    const Vec3 point = map().warningLines()->MWarningPoint1();
    std::vector<ProductsBall*> jam;
    for (int i = 0; i < 4; ++i)
        jam.push_back(
            Place(ProductsBallType::Normal,
                  {point.x + (i % 2 == 0 ? -0.35f : 0.35f), point.y + (i < 2 ? -0.15f : 0.25f), 0},
                  true));
    Seconds(20);
    ASSERT_EQ(map().MfactoryFlowState(), FactoryFlowState::CrushBlock);
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 1u);
    EXPECT_EQ(scheduler().CountKey("LoopMotionClip"), 1u);
    for (ProductsBall* b : jam)
        pool().EnQueueProductToPool(ProductsBallType::Normal, b);
    Seconds(10);
    ASSERT_EQ(map().MfactoryFlowState(), FactoryFlowState::NormalFlow);
    EXPECT_EQ(scheduler().CountKey("LocalLoopCreateBall"), 1u);
    EXPECT_EQ(scheduler().CountKey("LoopMotionClip"), 1u);
    // Back to about what it held before (one-off units of the line come and go).
    EXPECT_LE(scheduler().pendingCount(), pendingBefore + 10);
}

}  // namespace
}  // namespace linetest
