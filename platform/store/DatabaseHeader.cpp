/*
 * Judges a file by its size and its first 100 bytes, using plain file reads and no SQLite call.
 * The checks run in order: size, reading, length, opening text, then the two version bytes, and
 * the first one that settles the matter decides the verdict. Problem texts leave out the path,
 * since the settings database puts it in front of them.
 */
#include "store/DatabaseHeader.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr std::size_t kHeaderBytes = 100;
// The explicit length keeps the closing zero byte; without it the view would stop at 15
// characters.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
// Offsets of the file format's write and read versions: 1 for a rollback journal, 2 for
// write-ahead logging. A later SQLite may use higher numbers; this one cannot write those.
constexpr std::size_t kWriteVersion = 18;
constexpr std::size_t kReadVersion = 19;

bool KnownVersion(unsigned char version) {
    return version == 1 || version == 2;
}

}  // namespace

DatabaseHeader InspectDatabaseHeader(const std::filesystem::path& file) {
    DatabaseHeader result;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory) return result;
        return {DatabaseHeader::Verdict::Unreadable, "cannot look at it: " + ec.message()};
    }
    if (size == 0) return result;

    std::ifstream in(file, std::ios::binary);
    std::array<char, kHeaderBytes> header{};
    if (in) in.read(header.data(), header.size());
    // A file of 1 to 99 bytes sets eof along with the failure, so it goes on to the length check
    // below; a failed open sets no eof and ends here.
    if (!in && !in.eof())
        return {DatabaseHeader::Verdict::Unreadable,
                std::string("cannot read it: ") + std::strerror(errno)};
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < kHeaderBytes)
        return {DatabaseHeader::Verdict::Refused,
                "is " + std::to_string(got) + " bytes long, too short to be a database"};
    if (std::string_view(header.data(), kMagic.size()) != kMagic)
        return {DatabaseHeader::Verdict::Refused,
                "is not a database (its first bytes are not "
                "a database header)"};
    // Unsigned, so that a byte of 0xFF is reported as 255 and not as -1.
    const auto write = static_cast<unsigned char>(header[kWriteVersion]);
    const auto read = static_cast<unsigned char>(header[kReadVersion]);
    if (!KnownVersion(write) || !KnownVersion(read))
        return {DatabaseHeader::Verdict::Refused,
                "has a header of an unknown file format (write version " + std::to_string(write) +
                    ", read version " + std::to_string(read) + "), which SQLite would not write"};
    result.verdict = DatabaseHeader::Verdict::Fine;
    return result;
}

}  // namespace platform
