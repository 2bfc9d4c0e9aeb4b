// The log's files in the data folder: the log of each start is kept for a few starts, and no
// start writes more than a set amount, so a report written at one start (a damaged file found
// and moved aside) is still there after the next few, and a run that logs without pause
// cannot fill the disk.
//
//   scrapline.log     this start
//   scrapline.log.1   the start before, ... up to scrapline.log.<kept - 1>; older ones go
//
// What can go wrong, and what happens then:
// - A file cannot be moved along (permissions, a folder in the way): the moving stops there,
//   nothing is deleted, and this start appends to the current file instead of starting it
//   afresh. The reason is reported.
// - The log path is not a regular file (a link, a FIFO, a device): it is not opened; the log
//   goes to the terminal only. A link is not followed, so the log never writes through it.
// - The start has written its limit: one line says so, and the rest of the start's lines
//   stay out of the file (the terminal still shows its warnings and errors); when the sink
//   closes, one more line says how much was left out.
#pragma once

#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

// Moves "<file>" to "<file>.1", "<file>.1" to "<file>.2" and so on, dropping
// "<file>.<kept - 1>". Returns what went wrong, or an empty text.
std::string MoveEarlierLogsAlong(const std::filesystem::path& file, int kept);

// A log file that grows by at most `maxBytes` (counting what it already held).
class CappedFileSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    // Opens (or creates) `file` for appending; nothing and `error` when it cannot.
    static std::shared_ptr<CappedFileSink> Open(const std::filesystem::path& file,
                                                std::size_t maxBytes, std::string& error);
    ~CappedFileSink() override;
    CappedFileSink(const CappedFileSink&) = delete;
    CappedFileSink& operator=(const CappedFileSink&) = delete;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

  private:
    CappedFileSink(std::FILE* file, std::size_t size, std::size_t maxBytes);
    void Write(const spdlog::memory_buf_t& text);
    void WriteNotice(const std::string& text);

    std::FILE* file_;
    std::size_t size_;
    std::size_t maxBytes_;
    bool full_ = false;
    std::size_t leftOutLines_ = 0;
    std::size_t leftOutBytes_ = 0;
};

}  // namespace platform
