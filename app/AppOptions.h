// What the command line asks of a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    bool fast = false;
    bool progress = false;
    bool autoplay = false;
    // --autoplay-offers none: the automatic player takes no reward offer.
    bool autoplayTakesOffers = true;
    // A scripted run asks for the agreement as a new player's first start would.
    bool askAgreement = false;
    // Print how long the start took, at the first frame of the game scene.
    bool reportStart = false;
    // The language to play in (a code of the game's nine), kept for later starts.
    std::string language;
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    std::filesystem::path screenshot;
    std::filesystem::path script;
    std::filesystem::path dumpUi;
    std::filesystem::path dumpState;
    std::filesystem::path dumpWorld;
    std::filesystem::path resources;
    // The desktop host; unset keeps host.json's value.
    std::optional<std::string> hostParams;
    std::string hostVideo;  // "always", "never", "delay" or "" (unset)
    std::optional<double> hostVideoDelay;
    std::optional<double> hostVideoLength;
    std::optional<std::string> networkTimeUrl;
    // Save tools that run without the game's window and stop (app/SaveCommands.h).
    std::filesystem::path exportSave;
    std::filesystem::path importSave;
    bool listBackups = false;
    std::string restoreBackup;
    int width = 540;
    int height = 960;
    // --width or --height was given: the window opens at that size, not grown to the screen.
    bool sizeGiven = false;
};

// Parses the command line. Returns the exit code to stop with (help, or a bad argument,
// already reported), or nothing to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out);
