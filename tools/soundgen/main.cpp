// soundgen: synthesizes the game's sounds into a folder, normally resources/sound.
//   soundgen resources/sound
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <filesystem>

#include "ClipCatalog.h"
#include "Mastering.h"
#include "Wav.h"

// Exit code 0 means every clip was written. The first exception ends the loop with code 1: files
// already written stay in the folder and later clips are not tried. CLI11_PARSE returns from main
// by itself for bad arguments or --help.
int main(int argc, char** argv) {
    CLI::App app{"Synthesizes Scrapline's sound effects and music as WAV files"};
    std::filesystem::path outDir;
    bool quiet = false;
    app.add_option("output", outDir, "folder to write the WAV files into (created if missing)")
        ->required();
    app.add_flag("-q,--quiet", quiet, "do not list the files written");
    CLI11_PARSE(app, argc, argv);

    try {
        std::filesystem::create_directories(outDir);
        for (const soundgen::Clip& clip : soundgen::MakeAllClips()) {
            const auto file = outDir / (clip.name + ".wav");
            soundgen::WriteWav(clip, file);
            if (!quiet) {
                // Measured from the samples in memory, so the figures describe the clip before
                // WriteWav rounds and clamps it, and --quiet skips the measuring too.
                const soundgen::Levels levels = soundgen::Measure(clip.samples);
                spdlog::info("{}: {:.3f} s, {} Hz, peak {:.3f}, rms {:.3f}, dc {:.5f}",
                             file.string(), clip.Seconds(), clip.sampleRate, levels.peak,
                             levels.rms, levels.mean);
            }
        }
    } catch (const std::exception& e) {
        spdlog::error("soundgen: {}", e.what());
        return 1;
    }
    return 0;
}
