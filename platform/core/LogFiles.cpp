/*
 * Shifts the logs of earlier starts up by one number, then appends this start's lines through a
 * spdlog sink with a byte limit. MoveEarlierLogsAlong has to run before Open, which appends to
 * whatever still lies at the path and counts its size towards the limit. Both hand trouble back as
 * text for the caller to report. Once open, each line is either written and added to size_ or only
 * counted as left out, and the destructor reports those counts.
 */
#include "core/LogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/LogText.h"

namespace platform {

namespace {

std::filesystem::path Numbered(const std::filesystem::path& file, int n) {
    return n == 0 ? file : std::filesystem::path(file.string() + "." + std::to_string(n));
}

// The link itself is looked at, so a dangling link counts as existing. A status that cannot be
// read does too, and the rename then reports the reason.
bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string MoveEarlierLogsAlong(const std::filesystem::path& file, int kept) {
    // The oldest first, so that a move that fails leaves every earlier log where it was.
    for (int n = kept - 1; n >= 1; --n) {
        // With kept = 5, ".3" replaces ".4" first and the plain file becomes ".1" last. After a
        // failure the loop must not go on, since the next move would replace the file that stayed
        // behind.
        const auto from = Numbered(file, n - 1);
        if (!Exists(from)) continue;
        const auto to = Numbered(file, n);
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec)
            return "the earlier log " + LogValue(from.string()) + " cannot be moved to " +
                   LogValue(to.string()) + " (" + ec.message() + "); this start adds to " +
                   LogValue(file.string());
    }
    return {};
}

std::shared_ptr<CappedFileSink> CappedFileSink::Open(const std::filesystem::path& file,
                                                     std::size_t maxBytes, std::string& error) {
    // Not through a link, and without waiting on a FIFO; what is there must be a plain file.
    int fd = ::open(file.c_str(),
                    O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                    0666);
    if (fd < 0) {
        error = "the log file " + LogValue(file.string()) + " cannot be opened (" +
                std::strerror(errno) + ")";
        return nullptr;
    }
    struct stat st {};
    // The check is made on the open descriptor, so it concerns the very file that will be written,
    // whatever happens to the path meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "the log file " + LogValue(file.string()) + " is not a regular file";
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = ::fdopen(fd, "a");
    // Until fdopen succeeds the descriptor must be closed by hand; afterwards the destructor's
    // fclose closes it with the stream.
    if (!stream) {
        error = "the log file " + LogValue(file.string()) + " cannot be written (" +
                std::strerror(errno) + ")";
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<CappedFileSink>(
        new CappedFileSink(stream, static_cast<std::size_t>(st.st_size), maxBytes));
}

CappedFileSink::CappedFileSink(std::FILE* file, std::size_t size, std::size_t maxBytes)
    : file_(file), size_(size), maxBytes_(maxBytes) {}

CappedFileSink::~CappedFileSink() {
    if (leftOutLines_ > 0)
        WriteNotice(std::to_string(leftOutLines_) + " more lines (" +
                    std::to_string(leftOutBytes_) + " bytes) were left out of this log");
    std::fclose(file_);
}

void CappedFileSink::sink_it_(const spdlog::details::log_msg& msg) {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // Once full, even a line short enough to fit stays out, so the file has no gaps before its
    // end.
    if (full_) {
        ++leftOutLines_;
        leftOutBytes_ += line.size();
        return;
    }
    // With a limit of 100 and 90 bytes held, a 10-byte line still fits, while an 11-byte one sets
    // full_ and is itself the first line counted as left out.
    if (size_ + line.size() > maxBytes_) {
        full_ = true;
        ++leftOutLines_;
        leftOutBytes_ += line.size();
        WriteNotice("this log has reached its limit of " + std::to_string(maxBytes_) +
                    " bytes; the lines that follow are left out of it");
        return;
    }
    Write(line);
}

void CappedFileSink::flush_() {
    std::fflush(file_);
}

void CappedFileSink::Write(const spdlog::memory_buf_t& text) {
    // Only the bytes fwrite accepted are counted, so a short write does not inflate size_.
    size_ += std::fwrite(text.data(), 1, text.size(), file_);
}

// A line of the log's own, in the same form as every other line.
void CappedFileSink::WriteNotice(const std::string& text) {
    // Goes straight to Write, past the full_ check in sink_it_, which would otherwise drop the
    // notice.
    spdlog::details::log_msg notice("", spdlog::level::warn, text);
    spdlog::memory_buf_t line;
    formatter_->format(notice, line);
    Write(line);
    std::fflush(file_);
}

}  // namespace platform
