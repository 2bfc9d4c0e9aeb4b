// Plays the real game as separate processes: headless, fast-forward, seeded, with the autoplay
// as the player, each in a data folder of its own, writing a state dump on cue every so many
// game seconds. At most `jobs` run at once: each takes a whole core.
//
// What can go wrong: the game binary is missing or ends with an error (the run says so with
// the tail of its log), a dump cannot be read (named in the run's problem). A failed run keeps
// the samples it has; the report says which runs failed and goes on with the others.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "StateSample.h"

struct GameRun {
    std::string name;
    std::filesystem::path dataDir;  // made fresh unless it holds a save to start from
    std::uint64_t seed = 1;
    double seconds = 0;        // game time to play
    std::vector<double> cues;  // game times of the state dumps, rising
    // The autoplay takes the reward offers it is shown; by default it takes none, as the
    // player the curve is designed for.
    bool takesOffers = false;

    // Filled in by PlayGameRuns.
    std::vector<StateSample> samples;
    std::map<std::string, int> events;  // design events sent, by id, from analytics.jsonl
    std::string problem;                // empty when the run went well
};

// Dumps every `fine` seconds up to `fineUntil`, then every `coarse` seconds up to `until`.
std::vector<double> Cues(double until, double fine, double fineUntil, double coarse);

void PlayGameRuns(const std::filesystem::path& game, std::vector<GameRun>& runs, int jobs);

// Reads what a run left in its folder (dumps and design events), as after playing it.
void ReadGameRun(GameRun& run);

// The game binary beside this program's folder (build/tools/.. -> build/scrapline).
std::filesystem::path GameBesideThisProgram();
