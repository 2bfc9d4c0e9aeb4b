// What a sound file is and how long it plays, found without an audio device. Silent runs
// (headless, CI) time their playbacks with it, and it turns away files the mixer could not
// play, so a bad file fails the same way with or without sound.
#pragma once

#include <span>
#include <string>

namespace platform {

enum class SoundFileKind { Wav, Ogg, Unknown };

// By the file's first bytes: "RIFF" for WAV, "OggS" for OGG.
SoundFileKind SniffSoundFile(std::span<const unsigned char> bytes);

// Seconds of audio in a file, or the reason it cannot be played (error not empty).
struct ProbedLength {
    double seconds = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};

// WAV files are parsed in full by SDL; OGG files are checked as Vorbis streams page by page
// (their audio packets are decoded only when a device is open).
ProbedLength ProbeSoundLength(std::span<const unsigned char> bytes, SoundFileKind kind);

}  // namespace platform
