// Helpers for the sound tests: sound files made on the spot in a folder that is removed
// afterwards, the log captured, and the SDL audio driver picked for one test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace audio_test {

using Bytes = std::vector<unsigned char>;

// 16-bit PCM WAV of a 440 Hz tone.
Bytes MakeWav(double seconds, int frequency = 22050, int channels = 1);

// One OGG page (checksum left 0: the length probe does not check it).
Bytes OggPage(unsigned char headerType, std::int64_t granule, std::uint32_t serial,
              std::uint32_t sequence, const Bytes& body);
// A Vorbis identification header packet.
Bytes VorbisIdentHeader(std::uint32_t rate, unsigned char channels = 1);
// A well-formed OGG Vorbis container whose last page ends at `samples`; its audio packets
// are not real Vorbis data, so only the length probe accepts it.
Bytes MakeOggContainer(std::uint32_t rate, std::int64_t samples);

Bytes Concat(std::initializer_list<Bytes> parts);

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) const;

  private:
    std::filesystem::path path_;
};

// Files no clip may come from, with what is wrong with each.
struct BadSoundFile {
    std::string what;
    std::filesystem::path file;
};
std::vector<BadSoundFile> WriteBadSoundFiles(const TempFolder& folder);

// Everything logged while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text() const { return stream_.str(); }

  private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

// Sets SDL_AUDIODRIVER for its lifetime ("dummy": a device that plays into nothing, in real
// time; an unknown name: no device at all).
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver);
    ~ScopedAudioDriver();
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

  private:
    std::optional<std::string> previous_;
};

}  // namespace audio_test
