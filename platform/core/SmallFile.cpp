#include "core/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

SmallFile Failed(std::string why) {
    return {SmallFile::Status::Failed, {}, std::move(why)};
}

std::string TooLong(std::size_t maxBytes, long long size) {
    return (size >= 0 ? "is " + std::to_string(size) + " bytes long" : std::string("is longer")) +
           ", more than the " + std::to_string(maxBytes) + " bytes it may have";
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

SmallFile ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // A look before opening, so that a device is never opened at all (opening some has
    // effects of its own)...
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return Failed(std::string("cannot be read (") + std::strerror(errno) + ")");
        if (::lstat(file.c_str(), &st) == 0) return Failed("is a link to nothing");
        return {};
    }
    if (!S_ISREG(st.st_mode))
        return Failed(std::string("is ") + KindOf(st.st_mode) + ", not a regular file");
    // ...and a look at what was opened, since the path may have changed in between. Without
    // O_NONBLOCK, opening a FIFO put there meanwhile would wait for a writer.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return Failed(std::string("cannot be opened (") + std::strerror(errno) + ")");
    if (::fstat(fd.get(), &st) != 0)
        return Failed(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (!S_ISREG(st.st_mode))
        return Failed(std::string("is ") + KindOf(st.st_mode) + ", not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Failed(TooLong(maxBytes, static_cast<long long>(st.st_size)));

    // One byte more than allowed tells a file that grew since from one that fits.
    std::string text;
    char chunk[4096];
    while (text.size() <= maxBytes) {
        ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, maxBytes + 1 - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(std::string("cannot be read (") + std::strerror(errno) + ")");
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    if (text.size() > maxBytes) return Failed(TooLong(maxBytes, -1));
    return {SmallFile::Status::Read, std::move(text), {}};
}

}  // namespace platform
