// The frames drawn the fast way (only what changed, hidden steps left out, the still
// background kept) are the frames of drawing every step of the frame in order on a cleared
// image, as the renderer always did: played frame by frame through the line at work, lists
// opened and scrolled, the camera dragged, the tutorial's mask and the gather panel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Input.h"
#include "data/GameDataUtils.h"
#include "harness/GameHarness.h"
#include "render/FrameComposer.h"
#include "render/RenderSystem.h"
#include "ui/InputScript.h"

using namespace platform;

namespace {

const std::string kScreen = "UI_Canvas/UI/UIMainFactory";
const std::string kTabs = kScreen + "/UIRL/CommodityPanelGroup";

struct Difference {
    long long pixels = 0;  // pixels with a channel off by more than the tolerance
    int largest = 0;       // the largest difference of a channel
};

// Red, green and blue of two frames of the same size (the alpha byte is never shown).
Difference Compare(const std::uint32_t* a, int pitchA, const std::uint32_t* b, int pitchB, int w,
                   int h, int tolerance) {
    Difference d;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = a[static_cast<std::size_t>(y) * pitchA + x];
            const std::uint32_t q = b[static_cast<std::size_t>(y) * pitchB + x];
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                 static_cast<int>((q >> shift) & 0xFF)));
            d.largest = std::max(d.largest, worst);
            d.pixels += worst > tolerance;
        }
    return d;
}

class SameFrames : public ::testing::Test {
  protected:
    // A player who owns every kind, so that the line is busy.
    void BootBusyLine() {
        std::vector<int> kinds;
        for (int k = 0; k < 15; ++k)
            kinds.push_back(k);
        GameHarness::SaveReturningPlayer(kinds, "1" + std::string(40, '0'));
        Boot(true);
    }
    void Boot(bool keepPrefs) {
        game_ = std::make_unique<GameHarness>(
            GameHarness::Options{.keepPrefs = keepPrefs, .render = true});
        ASSERT_TRUE(game_->BootToFactory());
    }

    // Frames one by one, each set against the same frame drawn every step in order.
    void FramesAlike(int n, const std::string& what) {
        for (int i = 0; i < n; ++i) {
            game_->Frames(1);
            RenderSystem& render = *game_->render();
            const SDL_Surface* frame = render.frame();
            const int w = frame->w, h = frame->h;
            reference_.resize(static_cast<std::size_t>(w) * h);
            FrameComposer everything;
            everything.set_drawEverything(true);
            everything.Compose(render.lastList(), nullptr, render.lastBackground(),
                               {reference_.data(), w, w, h});
            const Difference d = Compare(static_cast<const std::uint32_t*>(frame->pixels),
                                         frame->pitch / 4, reference_.data(), w, w, h, kTolerance);
            ASSERT_LE(d.pixels, kMostPixelsOff) << what << ", frame " << i << ": " << d.pixels
                                                << " pixels differ, by up to " << d.largest;
            const FrameComposer& fast = render.composer();
            partFrames_ += fast.pixelsRedrawn() < static_cast<long long>(w) * h;
            hiddenSteps_ += fast.stepsHidden();
            mostKept_ = std::max(mostKept_, fast.stepsKept());
        }
    }

    // That the fast way was taken at all: frames drawn in part, steps left out, steps kept.
    void ExpectFastWayTaken(bool hidden) {
        EXPECT_GT(partFrames_, 0);
        EXPECT_GT(mostKept_, 0);
        if (hidden) {
            EXPECT_GT(hiddenSteps_, 0);
        }
    }

    void Drag(const std::string& path, Vec2 by, int frames) {
        auto at = InputScript::ScreenPointOf(path);
        ASSERT_TRUE(at) << path;
        Vec2 p = *at;
        Input::PointerMove(p);
        Input::PointerDown(p);
        FramesAlike(1, "pressing " + path);
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(p + by * (static_cast<float>(i) / static_cast<float>(frames)));
            FramesAlike(1, "dragging " + path);
        }
        Input::PointerUp(p + by);
        FramesAlike(1, "releasing " + path);
    }

    // A channel may be off by this much (SIMD and scalar code agree exactly; this leaves room
    // for nothing else).
    static constexpr int kTolerance = 2;
    static constexpr long long kMostPixelsOff = 0;
    std::unique_ptr<GameHarness> game_;
    std::vector<std::uint32_t> reference_;
    int partFrames_ = 0;
    long long hiddenSteps_ = 0;
    int mostKept_ = 0;
};

TEST_F(SameFrames, TheBusyLineFrameByFrame) {
    BootBusyLine();
    game_->Frames(60 * 8);
    FramesAlike(150, "the line at work");
    ExpectFastWayTaken(false);
}

TEST_F(SameFrames, AListOpenedScrolledAndClosed) {
    BootBusyLine();
    game_->Frames(60 * 4);
    ASSERT_TRUE(game_->Click(kTabs + "/Vehicle/Button_Settings"));
    FramesAlike(30, "the vehicle list opening");
    Drag(kTabs + "/Vehicle/Panel_Settings", {0, 300}, 12);
    FramesAlike(30, "the vehicle list coasting");
    ASSERT_TRUE(game_->Click(kTabs + "/Vehicle/Button_TurnBack"));
    FramesAlike(30, "the vehicle list closing");
    ExpectFastWayTaken(true);
}

TEST_F(SameFrames, TheCameraDraggedDownTheLine) {
    BootBusyLine();
    game_->Frames(60 * 4);
    Drag(kScreen + "/DropImage", {0, 400}, 20);
    FramesAlike(60, "the camera coasting back");
    ExpectFastWayTaken(false);
}

TEST_F(SameFrames, TheTutorialMaskAndTheGatherPanel) {
    Boot(false);
    ASSERT_TRUE(GameDataUtils::IsinGuidance);
    FramesAlike(60 * 3, "the tutorial's first step");
    ASSERT_TRUE(game_->Click(kTabs + "/Vehicle/Button_Settings"));
    FramesAlike(60, "the tutorial's vehicle list");
    ASSERT_TRUE(game_->Click(kScreen + "/UITop/TopPanle/Button_Collect"));
    FramesAlike(60, "the gather panel");
    ExpectFastWayTaken(true);
}

}  // namespace
