// Reading a small text file that the player (or anyone with access to the data folder) may
// have put there: a settings file, say. Only a regular file is read, a link to one included;
// a FIFO, a device, a socket or a folder is refused without waiting on it and without reading
// from it, and nothing longer than the limit is read in.
//
// What can go wrong, and what the result says then (the text names the problem, not the
// file, so the caller can say which file it was):
// - Nothing is there: Absent, no error.
// - Something that is not a regular file, a link to nothing, a file that cannot be opened or
//   read, or one longer than the limit: Failed, with the reason.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct SmallFile {
    enum class Status { Read, Absent, Failed };
    Status status = Status::Absent;
    std::string text;   // the contents when Read
    std::string error;  // why when Failed, e.g. "is a FIFO, not a regular file"
};

SmallFile ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace platform
