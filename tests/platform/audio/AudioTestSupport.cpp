/*
 * Builds WAV and Ogg files byte by byte in memory, so the audio tests need no sound files on disk.
 * The page and header builders are combined into whole containers, and TempFolder writes the bytes
 * out and deletes them when it goes out of scope. The bad-file list combines both into inputs that
 * loading must refuse. The last two classes replace process-wide state, the default logger and
 * SDL's driver variable, and put the old value back on destruction, so nested uses must end in
 * reverse order.
 */
#include "AudioTestSupport.h"

#include <spdlog/sinks/ostream_sink.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>

namespace audio_test {

namespace {

// Writes the low byte first, as WAV and Ogg both need: 0x0102 in two bytes becomes 02 01. The
// count must not exceed 8, the size of the value.
void PutLE(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutText(Bytes& out, const char* text) {
    for (; *text; ++text)
        out.push_back(static_cast<unsigned char>(*text));
}

}  // namespace

Bytes MakeWav(double seconds, int frequency, int channels) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * frequency));
    // Two bytes per 16-bit sample: 22050 stereo frames take 88200 bytes.
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    Bytes out;
    PutText(out, "RIFF");
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // with its header, 8 for the data chunk's header, then the samples.
    PutLE(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    PutLE(out, 16, 4);  // format chunk size
    PutLE(out, 1, 2);   // PCM
    PutLE(out, static_cast<std::uint64_t>(channels), 2);
    PutLE(out, static_cast<std::uint64_t>(frequency), 4);
    PutLE(out, static_cast<std::uint64_t>(frequency * channels * 2), 4);  // bytes per second
    PutLE(out, static_cast<std::uint64_t>(channels * 2), 2);              // bytes per frame
    PutLE(out, 16, 2);                                                    // bits per sample
    PutText(out, "data");
    PutLE(out, dataBytes, 4);
    for (std::uint32_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / frequency;
        // A peak of 8000 stays well inside the 16-bit range, so the cast cannot overflow.
        const auto sample =
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * t));
        for (int c = 0; c < channels; ++c)
            PutLE(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

Bytes OggPage(unsigned char headerType, std::int64_t granule, std::uint32_t serial,
              std::uint32_t sequence, const Bytes& body) {
    Bytes out;
    PutText(out, "OggS");
    out.push_back(0);  // version
    out.push_back(headerType);
    // The cast keeps the bit pattern, so a granule of -1 is written as eight 0xFF bytes, Ogg's
    // mark for a page on which no packet ends.
    PutLE(out, static_cast<std::uint64_t>(granule), 8);
    PutLE(out, serial, 4);
    PutLE(out, sequence, 4);
    // Left at zero and not computed, so these pages suit only readers that do not verify it.
    PutLE(out, 0, 4);  // checksum
    std::vector<unsigned char> lacing;
    std::size_t left = body.size();
    // Ogg ends a packet with a segment shorter than 255, so a body of 300 gives 255 and 45, a body
    // of 255 gives 255 and 0, and an empty one gives a single 0. The segment count has to fit in
    // one byte, which limits the body to 65024 bytes.
    do {
        const std::size_t segment = std::min<std::size_t>(left, 255);
        lacing.push_back(static_cast<unsigned char>(segment));
        left -= segment;
        if (segment < 255) break;
    } while (true);
    out.push_back(static_cast<unsigned char>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Builds the 30-byte packet that opens a Vorbis stream, with the sample rate at bytes 12 to 15. A
// rate of 0 is written as given, which the tests use for a damaged header.
Bytes VorbisIdentHeader(std::uint32_t rate, unsigned char channels) {
    Bytes out{0x01};
    PutText(out, "vorbis");
    PutLE(out, 0, 4);  // version
    out.push_back(channels);
    PutLE(out, rate, 4);
    PutLE(out, 0, 4);  // bit rates: maximum, nominal, minimum
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    out.push_back(0xB8);  // block sizes
    out.push_back(1);     // framing
    return out;
}

// The length a reader should find is samples / rate, taken from the last page of the main stream.
// The packets after the header are filler and not Vorbis audio, so the result suits length probing
// but not decoding.
Bytes MakeOggContainer(std::uint32_t rate, std::int64_t samples) {
    const std::uint32_t serial = 0x5C4A;
    const Bytes packet(300, 0x5A);
    return Concat(
        {OggPage(0x02, 0, serial, 0, VorbisIdentHeader(rate)), OggPage(0x00, 0, serial, 1, packet),
         // A page on which no packet ends (-1), and one of another stream.
         OggPage(0x00, -1, serial, 2, packet), OggPage(0x02, 999999, 77, 0, packet),
         OggPage(0x00, samples / 2, serial, 3, packet), OggPage(0x04, samples, serial, 4, packet)});
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test runs apart, and the counter keeps folders within one
    // process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("scrapline-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::filesystem::remove_all(path_, ec);
}

// The name may include a subfolder, which has to exist already. The stream is closed on return, so
// the caller can read the complete file.
std::filesystem::path TempFolder::Write(const std::string& name, const Bytes& bytes) const {
    const auto file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::vector<BadSoundFile> WriteBadSoundFiles(const TempFolder& folder) {
    // A fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes garbage(512);
    for (auto& b : garbage)
        b = static_cast<unsigned char>(random());
    const Bytes wav = MakeWav(0.1);
    // The genuine first four bytes get the garbage past a check of the signature alone, so the
    // parsing behind it is tested too.
    Bytes riffGarbage = Concat({Bytes{'R', 'I', 'F', 'F'}, garbage});
    Bytes oggGarbage = Concat({Bytes{'O', 'g', 'g', 'S'}, garbage});
    Bytes opus{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1};
    // Padded to 30 bytes, the size of a Vorbis header packet, so it cannot be refused just for
    // being too short.
    opus.resize(30, 0);
    std::filesystem::create_directories(folder.path() / "folder.wav");
    return {
        {"missing file", folder.path() / "missing.wav"},
        {"a folder", folder.path() / "folder.wav"},
        {"empty file", folder.Write("empty.wav", {})},
        {"random bytes", folder.Write("garbage.wav", garbage)},
        {"RIFF then random bytes", folder.Write("riff-garbage.wav", riffGarbage)},
        {"WAV cut off inside its header",
         folder.Write("cut.wav", Bytes(wav.begin(), wav.begin() + 30))},
        {"WAV without samples", folder.Write("no-samples.wav", MakeWav(0))},
        {"OggS then random bytes", folder.Write("ogg-garbage.ogg", oggGarbage)},
        {"OGG holding Opus, not Vorbis", folder.Write("opus.ogg", OggPage(0x02, 0, 1, 0, opus))},
    };
}

LogCapture::LogCapture() : previous_(spdlog::default_logger()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("audio-test", sink));
}

LogCapture::~LogCapture() {
    // Runs before the members are destroyed, so the default logger no longer writes to stream_
    // when that goes away.
    spdlog::set_default_logger(previous_);
}

ScopedAudioDriver::ScopedAudioDriver(const char* driver) {
    // Read before setenv, which may invalidate the text getenv points to.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
}

ScopedAudioDriver::~ScopedAudioDriver() {
    // A variable that was not set before is removed again, not left behind as an empty string.
    if (previous_)
        ::setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace audio_test
