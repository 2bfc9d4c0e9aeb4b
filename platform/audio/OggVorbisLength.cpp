/*
 * Walks the pages from the first byte to the last, checking that each fits in what is left of the
 * file. The first page must carry the Vorbis header and fixes the sample rate and serial number.
 * Later pages with that serial update the sample count, and the last count divided by the rate
 * gives the seconds. A failed check ends the walk with an error.
 */
#include "audio/OggVorbisLength.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr std::size_t kPageHeaderSize = 27;  // up to the segment table
constexpr std::size_t kIdentHeaderSize = 30;
constexpr unsigned char kBeginOfStream = 0x02;

// Builds the value from the highest byte down: 44 AC 00 00 becomes 0xAC44, which is 44100. The
// caller must have checked that the bytes are there.
std::uint64_t ReadLE(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

ProbedLength Failure(std::string why) {
    return {.seconds = 0, .error = std::move(why)};
}

}  // namespace

ProbedLength OggVorbisLength(std::span<const unsigned char> file) {
    const std::size_t size = file.size();
    std::size_t at = 0;
    bool sawHeader = false;
    std::uint32_t serial = 0;
    std::uint32_t rate = 0;
    std::int64_t lastGranule = -1;

    while (at < size) {
        const unsigned char* page = file.data() + at;
        if (size - at < kPageHeaderSize || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0)
            return Failure("it is damaged at byte " + std::to_string(at));
        const std::size_t segments = page[26];
        const std::size_t headerSize = kPageHeaderSize + segments;
        if (size - at < headerSize) return Failure("it is cut short at byte " + std::to_string(at));
        std::size_t bodySize = 0;
        // The table has one length byte per segment: two segments of 255 and 10 give a 29-byte
        // header and a 265-byte body, so the next page starts 294 bytes on.
        for (std::size_t s = 0; s < segments; ++s)
            bodySize += page[kPageHeaderSize + s];
        // The subtraction cannot wrap, as the header was just found to fit.
        if (size - at - headerSize < bodySize)
            return Failure("it is cut short in the page at byte " + std::to_string(at));

        const unsigned char* body = page + headerSize;
        const auto granule = static_cast<std::int64_t>(ReadLE(page + 6, 8));
        const auto pageSerial = static_cast<std::uint32_t>(ReadLE(page + 14, 4));
        if (!sawHeader) {
            if (!(page[5] & kBeginOfStream) || bodySize < kIdentHeaderSize ||
                std::memcmp(body, "\x01vorbis", 7) != 0)
                return Failure("it is an OGG file but does not hold Vorbis audio");
            const auto version = ReadLE(body + 7, 4);
            const unsigned channels = body[11];
            rate = static_cast<std::uint32_t>(ReadLE(body + 12, 4));
            if (version != 0 || channels == 0 || rate == 0)
                return Failure("its Vorbis stream header is damaged");
            serial = pageSerial;
            sawHeader = true;
        } else if (pageSerial == serial && granule > 0) {
            // -1 marks a page on which no packet ends; it says nothing about the length.
            lastGranule = granule;
        }
        at += headerSize + bodySize;
    }
    // An empty file ends up here too. Past this check the rate is not zero, because a sample count
    // is stored only after the header was accepted.
    if (lastGranule <= 0) return Failure("it contains no audio samples");
    return {.seconds = static_cast<double>(lastGranule) / rate, .error = {}};
}

}  // namespace platform
