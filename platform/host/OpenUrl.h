// Opening a web address in the desktop's browser, safely.
//
// Only an absolute http or https address of plain characters is opened: a host of letters,
// digits, dots and dashes (no user name or password in it), then a path, query and fragment
// of the characters an address needs. Anything else is refused with the reason: another
// scheme ("file:", "javascript:"), spaces or control characters, characters a shell would
// read (quotes, "$", "`", ";", "&", "|", "<", ">", brackets, "\"), a broken "%" escape, or more
// than 2048 characters.
//
// An accepted address is handed to the desktop's opener ("xdg-open") started directly with
// posix_spawnp: no shell reads the address, which is one argument of its own. The opener gets
// /dev/null for its input and output (the console stays quiet), default signal handling and a
// process group of its own (a Ctrl+C in the terminal stops the program, not the browser).
//
// What can go wrong, and what happens then; nothing of it is fatal:
//   - the address is refused: nothing starts, the launch fails at once with the reason;
//   - opening is off (the default: headless runs and tests never start a browser; a windowed
//     run switches it on): nothing starts, the launch fails at once;
//   - the opener cannot be started (not installed): the launch fails at once;
//   - the opener ends with an error (no browser, no desktop session): Poll() says so.
// Poll() never waits. A launch dropped while its opener still runs is reaped later.
// Main thread only.
#pragma once

#include <sys/types.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why `address` may not be opened; nothing when it may.
std::optional<std::string> WebAddressRefusal(std::string_view address);

class BrowserLaunch {
  public:
    enum class State { Starting, Opened, Failed };

    // A launch that failed before anything started.
    static std::unique_ptr<BrowserLaunch> Failed(std::string address, std::string problem);
    // A launch whose opener runs as `pid`.
    BrowserLaunch(std::string address, pid_t pid);
    ~BrowserLaunch();
    BrowserLaunch(const BrowserLaunch&) = delete;
    BrowserLaunch& operator=(const BrowserLaunch&) = delete;

    // Looks whether the opener has ended, without waiting.
    State Poll();
    State state() const { return state_; }
    const std::string& address() const { return address_; }
    // Why it failed ("" otherwise).
    const std::string& problem() const { return problem_; }

  private:
    BrowserLaunch() = default;
    std::string address_;
    pid_t pid_ = -1;
    State state_ = State::Starting;
    std::string problem_;
};

class Browser {
  public:
    // Whether addresses are opened at all; off until a windowed run switches it on.
    static void Allow(bool allowed) { allowed_ = allowed; }
    static bool allowed() { return allowed_; }
    // The program that opens an address (looked up in PATH); "xdg-open" unless set (tests).
    static void SetOpener(std::string program) { opener_ = std::move(program); }

    // Starts opening `address`; the launch tells how it went. Every refusal and failure is
    // also logged, with the address.
    static std::unique_ptr<BrowserLaunch> Open(std::string_view address);

    // Puts `text` on the desktop's clipboard; false where there is none (headless runs).
    static bool CopyToClipboard(const std::string& text);

    // Openers of dropped launches that have ended since (tests; Open() reaps them too).
    static int ReapFinished();

  private:
    static inline bool allowed_ = false;
    static inline std::string opener_ = "xdg-open";
};

}  // namespace platform
