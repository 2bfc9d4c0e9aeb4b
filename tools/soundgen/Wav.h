// 16-bit PCM mono WAV files, the format the game's sound facility loads.
#pragma once

#include <filesystem>

#include "Clip.h"

namespace soundgen {

// Writes the clip, rounding to 16 bits and clamping to full scale. Throws std::runtime_error
// naming the file when it cannot be written.
void WriteWav(const Clip& clip, const std::filesystem::path& file);

// Reads a 16-bit PCM mono WAV back (used to check written files). Throws std::runtime_error
// naming the file and what is wrong with it.
Clip ReadWav(const std::filesystem::path& file);

}  // namespace soundgen
