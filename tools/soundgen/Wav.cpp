/*
 * Stores clips as 16-bit mono PCM WAV files and loads them back. WriteWav builds the header and
 * samples in memory and writes them in one go; ReadWav loads the whole file and walks its chunks
 * until it reaches the samples. Numbers are packed and unpacked byte by byte, lowest byte first as
 * the format requires, so the host's byte order does not matter. Both report failure by throwing
 * std::runtime_error.
 */
#include "Wav.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundgen {

namespace {

void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The parameter type accepts only arrays of five chars, so a literal of the wrong length does not
// compile. The closing zero is not written.
void PutTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// Does no bounds check; the caller must know that four bytes are there.
std::uint32_t GetU32(const std::vector<unsigned char>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8) |
           (static_cast<std::uint32_t>(in[at + 2]) << 16) |
           (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

std::uint16_t GetU16(const std::vector<unsigned char>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

bool TagAt(const std::vector<unsigned char>& in, std::size_t at, const char* tag) {
    return at + 4 <= in.size() && std::equal(tag, tag + 4, in.begin() + static_cast<long>(at));
}

}  // namespace

void WriteWav(const Clip& clip, const std::filesystem::path& file) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 + dataBytes - 8.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second: two per sample, so 44100 Hz gives 88200.
    PutU32(out, static_cast<std::uint32_t>(clip.sampleRate * 2));
    PutU16(out, 2);   // bytes per frame
    PutU16(out, 16);  // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : clip.samples) {
        // Clamping first keeps the value within 16 bits. The scale is symmetric: 1 becomes 32767,
        // -1 becomes -32767 and 0.5 becomes 16384.
        const double scaled = std::round(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled)));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) throw std::runtime_error("cannot open " + file.string() + " for writing");
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

Clip ReadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open " + file.string());
    const std::vector<unsigned char> in((std::istreambuf_iterator<char>(stream)),
                                        std::istreambuf_iterator<char>());
    const auto fail = [&](const std::string& what) {
        throw std::runtime_error(file.string() + ": " + what);
    };
    if (in.size() < 12 || !TagAt(in, 0, "RIFF") || !TagAt(in, 8, "WAVE")) fail("not a WAV file");
    Clip clip;
    clip.name = file.stem().string();
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::uint32_t size = GetU32(in, at + 4);
        const std::size_t body = at + 8;
        // Once this holds, the reads below need only check against the chunk's own size.
        if (body + size > in.size()) fail("chunk runs past the end of the file");
        if (TagAt(in, at, "fmt ")) {
            // The last field read ends at byte 16; anything after that in a longer chunk is
            // ignored.
            if (size < 16) fail("format chunk too short");
            if (GetU16(in, body) != 1 || GetU16(in, body + 2) != 1 || GetU16(in, body + 14) != 16)
                fail("not 16-bit PCM mono");
            clip.sampleRate = static_cast<int>(GetU32(in, body + 4));
            haveFormat = true;
        } else if (TagAt(in, at, "data")) {
            if (!haveFormat) fail("data chunk before format chunk");
            clip.samples.reserve(size / 2);
            // An odd last byte is not a whole sample and is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                const auto v = static_cast<std::int16_t>(GetU16(in, body + i));
                // Uses the same factor as WriteWav, so full scale comes back as 1. A stored -32768
                // comes out slightly below -1.
                clip.samples.push_back(static_cast<float>(v / 32767.0));
            }
            return clip;
        }
        // Chunks are padded to an even length, but the size does not count the pad byte: a size of
        // 5 moves on by 6.
        at = body + size + (size & 1);
    }
    fail("no data chunk");
    return clip;
}

}  // namespace soundgen
