/*
 * Turns a sound file into a clip in stages: the path is checked, the bytes are read whole, the
 * kind is sniffed and the length probed, and only then does the mixer decode, if a device is open.
 * A stage that fails leaves through Refuse, so the caller gets nullptr and the log gets the
 * reason. Probing and decoding share the same bytes in memory.
 */
#include "audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include "audio/MixerDevice.h"
#include "audio/SoundFileProbe.h"

namespace platform {

namespace {

std::shared_ptr<AudioClip> Refuse(const std::filesystem::path& file, std::string_view why) {
    spdlog::error("Sound file '{}' cannot be loaded: {}", file.string(), why);
    return nullptr;
}

// An empty file gives an empty vector, not nullopt; nullopt means that opening or reading failed.
std::optional<std::vector<unsigned char>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

AudioClip::AudioClip(double length, Mix_Chunk* chunk, std::optional<AudioFormat> format)
    : length_(length), chunk_(chunk), format_(format) {}

// Every playback holds its clip, so no mixer channel still reads these samples.
AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    // With an error code passed in, a file system error reads as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return Refuse(file, "the file does not exist");
    if (!std::filesystem::is_regular_file(file, ec)) return Refuse(file, "it is not a file");
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return Refuse(file, "the file cannot be read");
    const SoundFileKind kind = SniffSoundFile(*bytes);
    if (kind == SoundFileKind::Unknown) return Refuse(file, "it is neither a WAV nor an OGG file");

    // Without a device the file is still checked and timed, so that a bad file fails here
    // in silent runs too.
    const ProbedLength probed = ProbeSoundLength(*bytes, kind);
    if (!probed.ok()) return Refuse(file, probed.error);

    std::shared_ptr<AudioClip> clip;
    if (const auto device = CurrentMixerFormat()) {
        // The stream only points into `bytes`, which outlives the decoding; the 1 makes
        // Mix_LoadWAV_RW close the stream, on failure too.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) return Refuse(file, Mix_GetError());
        if (chunk->alen == 0) {
            Mix_FreeChunk(chunk);
            return Refuse(file, "it contains no audio samples");
        }
        // At 44100 Hz in 16-bit stereo a second is 176400 bytes, so 352800 decoded bytes last 2
        // seconds.
        const double length = chunk->alen / device->bytesPerSecond();
        clip.reset(new AudioClip(length, chunk, device));
    } else {
        clip.reset(new AudioClip(probed.seconds, nullptr, std::nullopt));
    }
    clip->set_name(file.string());
    return clip;
}

}  // namespace platform
