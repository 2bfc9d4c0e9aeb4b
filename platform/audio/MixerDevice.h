// Opening and closing the sound output: SDL's audio subsystem and SDL_mixer on the default
// device, 44100 Hz stereo (22050 Hz when the device refuses that), with a fixed number of
// mixing channels.
#pragma once

#include <optional>

#include "audio/AudioFormat.h"

namespace platform {

// The format the device runs in, or nullopt (with a warning saying why) when there is no
// usable device; nothing is left open then.
std::optional<AudioFormat> OpenMixerDevice(int mixChannels);
void CloseMixerDevice();

// The format of the mixer device open now, if one is.
std::optional<AudioFormat> CurrentMixerFormat();

}  // namespace platform
