// Names one playback started by the AudioSystem. Cheap to copy and safe to keep: once its
// playback has ended, or its voice went to a newer playback, every call with it does nothing.
#pragma once

#include <cstdint>

namespace platform {

struct PlaybackHandle {
    std::uint32_t id = 0;          // the voice it plays on (with a device: the mixer channel)
    std::uint32_t generation = 0;  // which playback of that voice; 0 never names one

    // A default handle, or the one a dropped playback returned, names nothing.
    bool empty() const { return generation == 0; }
    bool operator==(const PlaybackHandle&) const = default;
};

}  // namespace platform
