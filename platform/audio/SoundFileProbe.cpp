/*
 * Tells the file kind from its first four bytes and measures the playing time with the parser for
 * that kind. The caller passes the kind in, so the length probe does not sniff by itself; failures
 * come back as text in the result.
 */
#include "audio/SoundFileProbe.h"

#include <SDL.h>

#include <climits>
#include <cstring>

#include "audio/OggVorbisLength.h"

namespace platform {

namespace {

ProbedLength WavLength(std::span<const unsigned char> bytes) {
    // The cast to int holds because ProbeSoundLength turned away anything above INT_MAX.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return {.seconds = 0, .error = SDL_GetError()};
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream, on failure as well.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length))
        return {.seconds = 0, .error = SDL_GetError()};
    SDL_FreeWAV(samples);
    // 16-bit stereo has 16 / 8 * 2 = 4 bytes per frame, so 176400 bytes at 44100 Hz last 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (length == 0 || frameBytes <= 0 || spec.freq <= 0)
        return {.seconds = 0, .error = "it contains no audio samples"};
    return {.seconds = static_cast<double>(length) / frameBytes / spec.freq, .error = {}};
}

}  // namespace

SoundFileKind SniffSoundFile(std::span<const unsigned char> bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return SoundFileKind::Wav;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return SoundFileKind::Ogg;
    return SoundFileKind::Unknown;
}

ProbedLength ProbeSoundLength(std::span<const unsigned char> bytes, SoundFileKind kind) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return {.seconds = 0, .error = "it is too large"};
    switch (kind) {
        case SoundFileKind::Wav:
            return WavLength(bytes);
        case SoundFileKind::Ogg:
            return OggVorbisLength(bytes);
        case SoundFileKind::Unknown:
            break;
    }
    return {.seconds = 0, .error = "it is neither a WAV nor an OGG file"};
}

}  // namespace platform
