// The sample layout of an open audio device. Clips are decoded into it once, when they load,
// so the mixer never converts while it plays.
#pragma once

#include <cstdint>

namespace platform {

struct AudioFormat {
    int frequency = 0;               // frames per second
    std::uint16_t sampleFormat = 0;  // an SDL AUDIO_* value; its low byte is the bit size
    int channels = 0;

    int bytesPerFrame() const { return (sampleFormat & 0xFF) / 8 * channels; }
    double bytesPerSecond() const { return static_cast<double>(bytesPerFrame()) * frequency; }
    bool operator==(const AudioFormat&) const = default;
};

}  // namespace platform
