/*
 * Plays a batch of game runs as child processes and reads back what they wrote. For each run,
 * Start writes a script of timed state dumps and launches the game on it; PlayGameRuns keeps up to
 * the allowed number going and passes each one that ends to Collect, which calls ReadGameRun. The
 * run's data folder is the only channel for results: dumps, analytics lines and the captured
 * output are all found there by fixed names. ReadGameRun can also be called alone on a folder that
 * is already filled.
 */
#include "GameRuns.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kDumps = "dumps";

// The script writer and ReadGameRun both build names here, so they must pass the same index: cue
// position plus one, giving "000001.json" for the first.
std::string DumpName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%06d.json", index);
    return name;
}

// The timed cues, each a dump written into the run's own folder.
fs::path WriteScript(const GameRun& run) {
    const fs::path script = run.dataDir / "dumps.script";
    std::ofstream out(script);
    double at = 0;
    for (std::size_t i = 0; i < run.cues.size(); ++i) {
        // Cues are absolute times but the script waits from one to the next: cues 10, 20 and 50
        // become waits of 10, 10 and 30. They must be in rising order.
        out << "wait " << run.cues[i] - at << "\ndumpstate \""
            << (run.dataDir / kDumps / DumpName(static_cast<int>(i) + 1)).string() << "\"\n";
        at = run.cues[i];
    }
    return script;
}

pid_t Start(const fs::path& game, const GameRun& run) {
    std::error_code ec;
    fs::create_directories(run.dataDir / kDumps, ec);
    const fs::path script = WriteScript(run);
    std::vector<std::string> args = {game.string(),
                                     "--headless",
                                     "--fast",
                                     "--autoplay",
                                     "--host-video",
                                     "delay",
                                     "--seed",
                                     std::to_string(run.seed),
                                     "--seconds",
                                     std::to_string(run.seconds),
                                     "--data-dir",
                                     run.dataDir.string(),
                                     "--script",
                                     script.string(),
                                     "--autoplay-offers",
                                     run.takesOffers ? "all" : "none"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args has to be complete before this loop and stay
    // alive until the spawn call. The list must end in a null pointer.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string out = (run.dataDir / "game.out").string();
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The order matters: stdout is opened on the file first, then stderr is made a copy of it, so
    // both land in game.out.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, game.c_str(), &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

std::string Tail(const fs::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

void Collect(GameRun& run, int status) {
    // The problem is set before reading, and ReadGameRun keeps one that is already there. A failed
    // run still gets the samples it wrote before it ended.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.problem = "the game ended with status " + std::to_string(status) + ": " +
                      Tail(run.dataDir / "game.out");
    ReadGameRun(run);
}

}  // namespace

void ReadGameRun(GameRun& run) {
    run.samples.clear();
    run.events.clear();
    for (std::size_t i = 0; i < run.cues.size(); ++i) {
        const fs::path dump = run.dataDir / kDumps / DumpName(static_cast<int>(i) + 1);
        // Stopping at the first gap keeps samples[i] matched to cues[i]; a run that ended early
        // simply has fewer samples.
        if (!fs::exists(dump)) break;
        std::string error;
        auto sample = ReadStateSample(dump, run.cues[i], &error);
        if (!sample) {
            if (run.problem.empty()) run.problem = error;
            break;
        }
        run.samples.push_back(std::move(*sample));
    }
    std::ifstream events(run.dataDir / "analytics.jsonl");
    std::string line;
    while (std::getline(events, line)) {
        // With exceptions off, a broken line, such as one cut short, yields a discarded value that
        // is not an object and is skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("id") && j["id"].is_string())
            ++run.events[j["id"].get<std::string>()];
    }
}

std::vector<double> Cues(double until, double fine, double fineUntil, double coarse) {
    std::vector<double> cues;
    // Cues(100, 10, 30, 25) gives 10, 20, 30, then 55 and 80. The small margin keeps a last cue
    // that rounding pushed just past the limit. Both steps must be positive or the loops would not
    // end.
    for (double t = fine; t <= std::min(until, fineUntil) + 1e-9; t += fine)
        cues.push_back(t);
    for (double t = (cues.empty() ? 0 : cues.back()) + coarse; t <= until + 1e-9; t += coarse)
        cues.push_back(t);
    return cues;
}

void PlayGameRuns(const fs::path& game, std::vector<GameRun>& runs, int jobs) {
    // Holds pointers into runs, so that vector must not grow or shrink while games are running.
    std::map<pid_t, GameRun*> running;
    std::size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < std::max(jobs, 1)) {
            GameRun& run = runs[next++];
            pid_t pid = Start(game, run);
            if (pid < 0)
                run.problem = "the game could not be started from " + game.string();
            else
                running[pid] = &run;
        }
        // Reached with nothing running only when the remaining starts all failed; waiting would
        // then have no child to wait for.
        if (running.empty()) continue;
        int status = 0;
        // Waits for whichever child ends first, so a short run frees its place at once. It also
        // takes the status of children started elsewhere in this process, which the lookup below
        // then ignores.
        pid_t done = waitpid(-1, &status, 0);
        auto it = running.find(done);
        if (it == running.end()) continue;
        Collect(*it->second, status);
        running.erase(it);
    }
}

fs::path GameBesideThisProgram() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // Goes up two levels from the executable: /build/tools/report leads to /build/scrapline. If
    // the link cannot be read, the result is the relative path "scrapline".
    return self.parent_path().parent_path() / "scrapline";
}
