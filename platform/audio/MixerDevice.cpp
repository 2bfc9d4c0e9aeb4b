/*
 * Brings up the audio subsystem, the decoder and the output device in that order, and takes them
 * down in reverse. Opening ends by asking the mixer what it really runs in, and a failure that
 * gives nullopt first undoes what was already started, so the caller then has nothing to close.
 */
#include "audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
// Tried from first to last; at 22050 Hz the buffer below lasts about 46 ms.
constexpr int kFrequencies[] = {44100, 22050};
constexpr int kOutputChannels = 2;
constexpr int kSamplesPerBuffer = 1024;  // about 23 ms at 44100 Hz
}  // namespace

std::optional<AudioFormat> OpenMixerDevice(int mixChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No audio device ({}); sound runs silent", SDL_GetError());
        return std::nullopt;
    }
    if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG))
        spdlog::warn("OGG sound files cannot be decoded ({}); only WAV files will play",
                     Mix_GetError());
    bool opened = false;
    for (int frequency : kFrequencies) {
        if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, kOutputChannels, kSamplesPerBuffer) == 0) {
            opened = true;
            break;
        }
    }
    if (!opened) {
        spdlog::warn("The audio device cannot be opened ({}); sound runs silent", Mix_GetError());
        // No device is open at this point, so only the library and the subsystem are undone.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::nullopt;
    }
    Mix_AllocateChannels(mixChannels);
    auto format = CurrentMixerFormat();
    // An argument of -1 only reads the channel count back, which shows whether all the requested
    // channels were allocated.
    if (!format || Mix_AllocateChannels(-1) != mixChannels) {
        spdlog::warn("The audio mixer did not start as asked ({}); sound runs silent",
                     Mix_GetError());
        CloseMixerDevice();
        return std::nullopt;
    }
    return format;
}

void CloseMixerDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioFormat> CurrentMixerFormat() {
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    // The query gives 0 when no device is open.
    if (Mix_QuerySpec(&frequency, &sampleFormat, &channels) == 0) return std::nullopt;
    AudioFormat format{frequency, sampleFormat, channels};
    if (format.bytesPerFrame() <= 0 || frequency <= 0) return std::nullopt;
    return format;
}

}  // namespace platform
