// A long headless run of the whole game at fast-forward (frames of 1/60 s back to back, nothing
// drawn) with a scripted player who gathers, buys and takes buffs. It prints one row per
// period of game time and a verdict:
//   - no crash (the run gets to its end);
//   - the line never stands still (every period splits vehicles);
//   - the pools stay bounded (they make no more objects in the second half of the run, or after
//     the last vehicle kind was bought if that came later) and
//     every pooled object is either in use or parked, with exactly those in use in physics;
//   - the resident memory stays flat over the second half;
//   - the save at the end loads back: saved, booted again on the same store, same state.
// Exit code 0 when all hold, 1 when a check fails, 2 when the wall-clock budget ran out first
// (the checks then cover the part that ran).
//
//   soak [--hours 24] [--every-minutes 60] [--max-wall-minutes 0]
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "SoakPlayer.h"
#include "SoakProbe.h"
#include "SoakSaveCheck.h"
#include "core/Clock.h"
#include "harness/GameHarness.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
// Growth allowed over the second half of a run before it counts as unbounded or not flat.
constexpr double kPoolSlackShare = 0.05;
constexpr std::size_t kPoolSlackObjects = 50;
constexpr double kMemorySlackShare = 0.10;
constexpr double kMemorySlackMegabytes = 16;

struct Options {
    double hours = 24;
    double everyMinutes = 60;
    double maxWallMinutes = 0;  // 0: no budget
};

struct Verdict {
    std::vector<std::string> failures;
    bool complete = true;
    void Fail(std::string why) { failures.push_back(std::move(why)); }
};

void PrintHeader() {
    std::printf("%7s %8s %7s %5s %5s %8s %7s %6s %8s %7s %7s %8s %4s %5s %9s %s\n", "game_h",
                "wall_s", "speed", "kinds", "parts", "pool_made", "in_use", "idle", "effects",
                "bodies", "units", "rss_mb", "flow", "scale", "crushed",
                "cash  (most pending key)");
}

void PrintRow(const SoakSample& s, double speed) {
    std::printf("%7.2f %8.1f %7.1f %5d %5d %8zu %7zu %6zu %8zu %7d %7zu %8.1f %4d %5.2f %9s %s\n",
                s.gameHours, s.wallSeconds, speed, s.kinds, s.partLevels, s.poolMade, s.poolInUse,
                s.poolIdle, s.effectsInUse + s.effectsIdle, s.movingBodies, s.schedulerUnits,
                s.residentMegabytes, s.flowState, s.timeScale, s.crushed.c_str(), s.cash.c_str());
    if (s.mostPendingCount > 1)
        std::printf("        (%zu x \"%s\")\n", s.mostPendingCount, s.mostPendingKey.c_str());
    std::fflush(stdout);
}

// The sample nearest to half of the time that ran: the second half is judged against it.
const SoakSample& Middle(const std::vector<SoakSample>& samples) {
    double half = samples.back().gameHours / 2;
    const SoakSample* best = &samples.front();
    for (const SoakSample& s : samples)
        if (std::abs(s.gameHours - half) < std::abs(best->gameHours - half)) best = &s;
    return *best;
}

void JudgeSamples(const std::vector<SoakSample>& samples, Verdict& v) {
    if (samples.size() < 3) {
        v.Fail("too few samples to judge the second half (run longer or sample more often)");
        return;
    }
    const SoakSample& mid = Middle(samples);
    const SoakSample& end = samples.back();
    // The pools rightly grow while the player buys kinds (every kind adds a vehicle to each
    // wave); from the first sample with every kind of the end owned, they must not.
    const SoakSample* settled = &mid;
    for (const SoakSample& s : samples)
        if (s.kinds == end.kinds) {
            if (s.gameHours > settled->gameHours) settled = &s;
            break;
        }
    if (settled == &end)
        v.Fail(
            "the last vehicle kind was bought in the last period: nothing to judge the pools by");
    std::size_t poolLimit =
        settled->poolMade +
        std::max(kPoolSlackObjects, static_cast<std::size_t>(kPoolSlackShare * settled->poolMade));
    if (end.poolMade > poolLimit)
        v.Fail("the pools keep growing: " + std::to_string(settled->poolMade) +
               " objects made at " + std::to_string(settled->gameHours) + " h, " +
               std::to_string(end.poolMade) + " at the end");
    double memoryLimit = mid.residentMegabytes +
                         std::max(kMemorySlackMegabytes, kMemorySlackShare * mid.residentMegabytes);
    if (end.residentMegabytes > memoryLimit)
        v.Fail("the resident memory grows: " + std::to_string(mid.residentMegabytes) + " MB at " +
               std::to_string(mid.gameHours) + " h, " + std::to_string(end.residentMegabytes) +
               " MB at the end");
    // The line must never stand still: every period splits vehicles.
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].crushed == samples[i - 1].crushed) {
            v.Fail("the line stopped splitting between " +
                   std::to_string(samples[i - 1].gameHours) + " h and " +
                   std::to_string(samples[i].gameHours) + " h (flow state " +
                   std::to_string(samples[i].flowState) + ")");
            break;
        }
}

int Run(const Options& o) {
    GameHarness::SaveReturningPlayer({0}, "0");
    auto game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
    // The game's wall clock follows game time, so that buffs, stamps and days run as in play.
    platform::Clock::Pin(platform::Clock::Now());
    if (!game->BootToFactory()) {
        spdlog::error("soak: the game did not reach the factory");
        return 1;
    }
    const auto totalFrames = static_cast<long long>(o.hours * 3600 * kFramesPerSecond);
    const auto framesPerRow =
        std::max(1LL, static_cast<long long>(o.everyMinutes * 60 * kFramesPerSecond));
    SoakPlayer player;
    Verdict verdict;
    std::vector<SoakSample> samples;
    const auto start = WallClock::now();
    auto wallSeconds = [&] {
        return std::chrono::duration<double>(WallClock::now() - start).count();
    };
    auto sample = [&](long long frame) {
        double hours = static_cast<double>(frame) / (3600.0 * kFramesPerSecond);
        SoakSample s = TakeSoakSample(hours, wallSeconds());
        if (!s.PoolsConsistent()) {
            // Something given back late in a frame is settled by the next one.
            game->Frames(1);
            s = TakeSoakSample(hours, wallSeconds());
            if (!s.PoolsConsistent())
                verdict.Fail("pool books do not balance at " + std::to_string(hours) + " h");
        }
        double speed = 0;
        if (!samples.empty() && s.wallSeconds > samples.back().wallSeconds)
            speed = (s.gameHours - samples.back().gameHours) * 3600 /
                    (s.wallSeconds - samples.back().wallSeconds);
        PrintRow(s, speed);
        samples.push_back(s);
    };

    PrintHeader();
    sample(0);
    double carriedMs = 0;
    long long frame = 0;
    for (; frame < totalFrames; ++frame) {
        game->Frames(1);
        carriedMs += 1000.0 / kFramesPerSecond;
        auto whole = static_cast<long long>(carriedMs);
        platform::Clock::Advance(std::chrono::milliseconds(whole));
        carriedMs -= static_cast<double>(whole);
        if ((frame + 1) % framesPerRow == 0) sample(frame + 1);
        if ((frame + 1) % kFramesPerSecond == 0) {
            player.PlaySecond();
            if (o.maxWallMinutes > 0 && wallSeconds() > o.maxWallMinutes * 60) {
                verdict.complete = false;
                ++frame;
                break;
            }
        }
    }
    if (frame % framesPerRow != 0) sample(frame);

    JudgeSamples(samples, verdict);
    SaveCheckResult save = CheckSaveLoadsBack(game);
    if (!save.booted) verdict.Fail("the saved game did not boot again");
    for (const std::string& path : save.differences)
        verdict.Fail("after the reload the state differs at " + path);

    const SoakSample& last = samples.back();
    std::printf(
        "\nran %.2f game hours in %.1f wall seconds (%.1f game s per wall s), %d "
        "purchases, %d buffs\n",
        last.gameHours, last.wallSeconds,
        last.wallSeconds > 0 ? last.gameHours * 3600 / last.wallSeconds : 0, player.purchases(),
        player.buffsTaken());
    for (const std::string& f : verdict.failures)
        std::printf("FAIL: %s\n", f.c_str());
    if (!verdict.failures.empty()) {
        std::printf("verdict: FAIL\n");
        return 1;
    }
    if (!verdict.complete) {
        std::printf(
            "verdict: INCOMPLETE (the wall-clock budget ran out; the checks passed for "
            "what ran)\n");
        return 2;
    }
    std::printf("verdict: PASS\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the game headless at fast-forward with a scripted player and checks it"};
    Options o;
    app.add_option("--hours", o.hours, "game hours to run")->check(CLI::PositiveNumber);
    app.add_option("--every-minutes", o.everyMinutes, "game minutes between table rows")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-wall-minutes", o.maxWallMinutes,
                   "stop after this much wall time (0: no limit)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    // The game's progress lines would bury the table.
    spdlog::set_level(spdlog::level::warn);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        spdlog::error("soak: stopped by an error: {}", e.what());
        std::printf("verdict: FAIL (stopped by an error: %s)\n", e.what());
        return 1;
    }
}
