/*
 * Turns the program's arguments into an AppOptions, or into an exit code when the run should not
 * go on. Options are declared first, each bound either straight to a field or to a local; one
 * parse call then fills them, and the lines after it copy over the locals whose option was given.
 * That second route keeps an optional field empty when its option is absent, so a caller can tell
 * "not given" from zero. The data folder's fallback and the check on --fast come last because they
 * need the parsed values.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {
// Picks the first base that is set: XDG_DATA_HOME, then HOME, then the working directory. An empty
// variable counts as unset, because joining onto an empty path would give a folder relative to
// wherever the program was started. With only HOME=/home/player, the result is
// /home/player/.local/share/scrapline.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "scrapline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "scrapline";
    return std::filesystem::current_path() / "scrapline-data";
}
}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Scrapline, an idle recycling factory"};
    app.add_flag("--headless", o.headless, "run without a window or sound");
    app.add_flag("--fast", o.fast, "headless: run as fast as the machine allows");
    app.add_flag("--progress", o.progress, "print a progress line every ten seconds of game time");
    app.add_flag("--report-start", o.reportStart,
                 "print how long the start took, at the first frame of the game scene");
    // The parser keeps a reference to this local and to the ones like it, so they must stay alive
    // until parse has run. The starting 0 does not reach the options, as it is copied only when
    // --seconds was given.
    double seconds = 0;
    auto* secOpt = app.add_option("--seconds", seconds, "stop after this much game time")
                       ->check(CLI::PositiveNumber);
    std::int64_t frames = 0;
    auto* frameOpt = app.add_option("--frames", frames, "stop after this many frames")
                         ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", o.dataDir, "the player's data folder (saves, logs)");
    std::uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "seed of every random draw");
    app.add_option("--screenshot", o.screenshot, "write a PNG of the last frame");
    app.add_option("--script", o.script, "timed input to play (clicks, taps, waits)")
        ->check(CLI::ExistingFile);
    app.add_option("--language", o.language,
                   "play in this language from now on: EN, CN, JP, KR, DE, FR, RU, AR or NED")
        ->check(CLI::IsMember({"EN", "CN", "JP", "KR", "DE", "FR", "RU", "AR", "NED"}));
    app.add_flag("--ask-agreement", o.askAgreement,
                 "with --script: show the agreement where it is not yet accepted, as a first "
                 "start does (scripted runs take it as accepted otherwise)");
    app.add_flag("--autoplay", o.autoplay,
                 "play as a sensible player would: the tutorial, collecting, buying, tapping");
    // Starts as "all" so that leaving the option out still takes the offers. The member check lets
    // only the two words through, so the comparison after parsing is false for "none" alone.
    std::string autoplayOffers = "all";
    app.add_option("--autoplay-offers", autoplayOffers,
                   "with --autoplay: \"all\" takes every reward offer it is shown; \"none\" takes "
                   "none and only gathers (with the gather and offline videos) and buys, the "
                   "player the progression is designed for")
        ->check(CLI::IsMember({"all", "none"}));
    app.add_option("--dump-ui", o.dumpUi, "write the live interface tree as JSON at exit");
    app.add_option("--dump-state", o.dumpState, "write the game state as JSON at exit");
    app.add_option("--dump-world", o.dumpWorld,
                   "write every object with its world placement as JSON at exit");
    app.add_option("--resources", o.resources, "use this resources folder")
        ->check(CLI::ExistingDirectory);
    auto* widthOpt =
        app.add_option("--width", o.width, "window width in pixels")->check(CLI::Range(200, 8000));
    auto* heightOpt = app.add_option("--height", o.height, "window height in pixels")
                          ->check(CLI::Range(200, 8000));
    std::string hostParams, networkTimeUrl;
    double hostVideoDelay = 0, hostVideoLength = 0;
    auto* hostParamsOpt = app.add_option("--host-params", hostParams,
                                         "remote parameters the host hands over (JSON text)");
    app.add_option("--host-video", o.hostVideo, "when a rewarded video is ready")
        ->check(CLI::IsMember({"always", "never", "delay"}));
    // Zero is a valid delay, unlike for --seconds and --frames, so the value alone could not show
    // that the option was given.
    auto* hostDelayOpt =
        app.add_option("--host-video-delay", hostVideoDelay, "seconds until a video is ready")
            ->check(CLI::Range(0.0, 3600.0));
    auto* hostLengthOpt =
        app.add_option("--host-video-length", hostVideoLength, "seconds a stand-in video lasts")
            ->check(CLI::Range(0.0, 3600.0));
    auto* timeUrlOpt = app.add_option("--network-time-url", networkTimeUrl,
                                      "web address whose date header gives the network time");
    auto* exportOpt = app.add_option("--export-save", o.exportSave,
                                     "write the saved game as a save code to this file and stop");
    auto* importOpt = app.add_option("--import-save", o.importSave,
                                     "check the save code in this file and, when it can be "
                                     "loaded, make it the saved game (the old one is kept as a "
                                     "backup); then stop")
                          ->check(CLI::ExistingFile);
    auto* listOpt =
        app.add_flag("--list-backups", o.listBackups, "list the saved game's backups and stop");
    auto* restoreOpt = app.add_option("--restore-backup", o.restoreBackup,
                                      "put the backup of this name (from --list-backups) in "
                                      "place of the saved game, keeping the old one; then stop");
    // An exclusion works in both directions, so each pair is named once: three here, two for
    // import and one for list cover the six pairs of the four save tools.
    exportOpt->excludes(importOpt, listOpt, restoreOpt);
    importOpt->excludes(listOpt, restoreOpt);
    listOpt->excludes(restoreOpt);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives here as an exception; exit prints the matching text and
        // returns 0 for help, nonzero for a bad argument.
        return app.exit(e);
    }
    // True as soon as either option appeared, even with a value equal to the default, such as
    // --width 540.
    o.sizeGiven = *widthOpt || *heightOpt;
    if (*secOpt) o.seconds = seconds;
    if (*frameOpt) o.frames = frames;
    if (*seedOpt) o.seed = seed;
    if (*hostParamsOpt) o.hostParams = hostParams;
    if (*hostDelayOpt) o.hostVideoDelay = hostVideoDelay;
    if (*hostLengthOpt) o.hostVideoLength = hostVideoLength;
    if (*timeUrlOpt) o.networkTimeUrl = networkTimeUrl;
    o.autoplayTakesOffers = autoplayOffers == "all";
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    // By now o is already filled, so a caller has to look at the returned code before using it.
    if (o.fast && !o.headless) {
        std::cerr << "--fast only applies to headless runs; add --headless\n";
        return 2;
    }
    return std::nullopt;
}
