/*
 * Checks the finished clips by measuring their samples rather than by comparing them with stored
 * recordings. The fixture makes the whole set once and the tests read it by name, looking at
 * length, level, the loop's seam and how weight grows between press levels. One test makes the set
 * again and expects identical samples. The range checks on press levels call the makers directly
 * and need no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "ClipCatalog.h"
#include "Dsp.h"
#include "Mastering.h"
#include "PressSounds.h"

namespace soundgen {
namespace {

class SoundClipsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        clips_ = new std::map<std::string, Clip>;
        // The key is looked up before the move assignment empties the clip. Two clips of one name
        // would end up as one entry, which the count of ten would then show.
        for (Clip& clip : MakeAllClips())
            (*clips_)[clip.name] = std::move(clip);
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    // at() throws for an unknown name instead of adding an empty clip to the shared map, so a
    // missing clip fails the test that asked for it.
    static const Clip& Get(const std::string& name) { return clips_->at(name); }
    static std::map<std::string, Clip>* clips_;
};

std::map<std::string, Clip>* SoundClipsTest::clips_ = nullptr;

// Share of a clip's energy below 250 Hz: how much "weight" a hit has.
double LowShare(const Clip& clip) {
    // Squares of the filtered samples are divided by squares of the unfiltered ones, so overall
    // volume cancels out: the same clip at twice the level has four times the energy in both sums
    // and keeps its share.
    Biquad lowPass(Biquad::Type::LowPass, clip.sampleRate, 250.0, 0.707);
    double low = 0, all = 0;
    for (float s : clip.samples) {
        const double l = lowPass.Process(s);
        low += l * l;
        all += static_cast<double>(s) * s;
    }
    return low / all;
}

// The caller keeps from + count within the samples and count above zero; neither is checked here.
double RmsOf(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST_F(SoundClipsTest, ProvidesEverySoundOfTheGamesSoundTable) {
    for (const char* name :
         {"push0", "push1", "push2", "push3", "back0", "back1", "back2", "back3", "BGM", "Button"})
        EXPECT_TRUE(clips_->contains(name)) << name;
    // Together with the names above, this rules out extra clips as well as missing ones.
    EXPECT_EQ(clips_->size(), 10u);
}

struct DurationCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

TEST_F(SoundClipsTest, EveryClipIsAudibleUnclippedCentredAndOfTheRightLength) {
    const DurationCase cases[] = {
        {"push0", 0.15, 0.4}, {"push1", 0.15, 0.4},   {"push2", 0.15, 0.4}, {"push3", 0.15, 0.4},
        {"back0", 0.1, 0.4},  {"back1", 0.1, 0.4},    {"back2", 0.1, 0.4},  {"back3", 0.1, 0.4},
        {"BGM", 20.0, 32.0},  {"Button", 0.04, 0.09},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Clip& clip = Get(c.name);
        EXPECT_TRUE(clip.sampleRate == 22050 || clip.sampleRate == 44100);
        EXPECT_GE(clip.Seconds(), c.minSeconds);
        EXPECT_LE(clip.Seconds(), c.maxSeconds);
        const Levels levels = Measure(clip.samples);
        EXPECT_GT(levels.rms, 0.02) << "too quiet";
        EXPECT_GT(levels.peak, 0.3) << "too quiet";
        EXPECT_LT(levels.peak, 0.98) << "would clip";
        // A waveform that sits off zero wastes headroom and can click when playback starts or
        // stops.
        EXPECT_LT(std::abs(levels.mean), 0.003) << "DC offset";
    }
}

TEST_F(SoundClipsTest, OneShotsStartAndEndAtSilence) {
    for (const auto& [name, clip] : *clips_) {
        if (clip.loops) continue;
        SCOPED_TRACE(name);
        // A clip that began or ended away from zero would make the speaker jump, heard as a click.
        // Looping clips are left out, as their end runs on into their start.
        EXPECT_LT(std::abs(clip.samples.front()), 1e-3f);
        EXPECT_LT(std::abs(clip.samples.back()), 1e-3f);
    }
}

TEST_F(SoundClipsTest, MusicLoopsWithoutAClickOrADip) {
    const Clip& bgm = Get("BGM");
    ASSERT_TRUE(bgm.loops);
    const auto& s = bgm.samples;
    // The seam step must look like any other step of the waveform, not like a jump.
    double sumSquares = 0;
    // Takes the root mean square of the steps between neighbouring samples; n samples have n - 1
    // such steps, hence the divisor below.
    for (std::size_t i = 1; i < s.size(); ++i) {
        const double d = s[i] - s[i - 1];
        sumSquares += d * d;
    }
    const double typicalStep = std::sqrt(sumSquares / static_cast<double>(s.size() - 1));
    // On a loop the last sample is followed by the first, so this is the step heard at the seam.
    const double seamStep = std::abs(static_cast<double>(s.front()) - s.back());
    EXPECT_LE(seamStep, 3.0 * typicalStep);
    // Music starting from silence should not jump in either.
    EXPECT_LT(std::abs(s.front()), 0.05f);
    // Neither side of the seam is faded: a fade would be heard as a dip on every loop.
    const auto window = static_cast<std::size_t>(0.05 * bgm.sampleRate);
    // The window spans 0.05 s, which is 1102 samples at 22050 Hz. Each end must keep at least 30
    // percent of the whole clip's level.
    const double overall = Measure(s).rms;
    EXPECT_GT(RmsOf(s, 0, window), 0.3 * overall);
    EXPECT_GT(RmsOf(s, s.size() - window, window), 0.3 * overall);
}

TEST_F(SoundClipsTest, PressSoundsGetHeavierWithEveryLevel) {
    for (const char* kind : {"push", "back"}) {
        // Starts at 1 because each level is compared with the one below it. All three measures
        // must rise strictly, so changing one level's sound can break the comparison on either
        // side of it.
        for (int level = 1; level < kPressLevels; ++level) {
            SCOPED_TRACE(std::string(kind) + std::to_string(level));
            const Clip& lighter = Get(kind + std::to_string(level - 1));
            const Clip& heavier = Get(kind + std::to_string(level));
            EXPECT_GT(heavier.Seconds(), lighter.Seconds());
            EXPECT_GT(Measure(heavier.samples).peak, Measure(lighter.samples).peak);
            EXPECT_GT(LowShare(heavier), LowShare(lighter));
        }
    }
}

TEST_F(SoundClipsTest, ClosingIsHeavierThanOpeningAtTheSameLevel) {
    for (int level = 0; level < kPressLevels; ++level) {
        SCOPED_TRACE(level);
        const Clip& push = Get("push" + std::to_string(level));
        const Clip& back = Get("back" + std::to_string(level));
        // Push and back are compared level by level, so a change to either family has to keep this
        // gap as well as its own rising order.
        EXPECT_GT(Measure(push.samples).peak, Measure(back.samples).peak);
        EXPECT_GT(LowShare(push), LowShare(back));
    }
}

TEST_F(SoundClipsTest, GeneratesTheSameSamplesEveryRun) {
    for (const Clip& again : MakeAllClips()) {
        SCOPED_TRACE(again.name);
        // Samples are compared exactly, without a tolerance, so any noise in the synthesis has to
        // come from a fixed seed.
        EXPECT_EQ(again.samples, Get(again.name).samples);
    }
}

TEST(PressSoundsTest, RejectsLevelsOutsideTheFourSpeedBands) {
    // Levels run from 0 to kPressLevels - 1, so these calls try the values just outside both ends.
    EXPECT_THROW(MakePushSound(-1), std::invalid_argument);
    EXPECT_THROW(MakePushSound(kPressLevels), std::invalid_argument);
    EXPECT_THROW(MakeBackSound(kPressLevels), std::invalid_argument);
}

}  // namespace
}  // namespace soundgen
