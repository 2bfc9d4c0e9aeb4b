// A sound loaded from a WAV or OGG file. While an audio device is open the clip holds its
// samples decoded into the device's format; without one it holds only what a silent playback
// needs, its length, so headless runs load and time sounds the same way as windowed ones.
// Load clips after AudioSystem::Open(): a clip loaded without the device plays silently.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "audio/AudioFormat.h"
#include "resources/Asset.h"

struct Mix_Chunk;

namespace platform {

class AudioClip : public Asset {
  public:
    // nullptr, with an error naming the file and what is wrong with it, when the file is
    // missing, unreadable, neither WAV nor OGG, damaged or without samples. Its name is the
    // file path.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // Lets Resources::Load<AudioClip>("sound/BGM") find "sound/BGM.ogg" or "sound/BGM.wav";
    // the clip is then named by the file's stem.
    static void RegisterLoader();

    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Seconds the clip plays for once.
    float length() const { return static_cast<float>(length_); }
    double exactLength() const { return length_; }

    // For the AudioSystem: the decoded samples and the device format they are in; null and
    // empty for a clip loaded without a device.
    Mix_Chunk* chunk() const { return chunk_; }
    const std::optional<AudioFormat>& decodedFor() const { return format_; }

  private:
    AudioClip(double length, Mix_Chunk* chunk, std::optional<AudioFormat> format);

    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;  // owned
    std::optional<AudioFormat> format_;
};

}  // namespace platform
