/*
 * Checks a web address, starts the desktop's opener on it as a child process and follows that
 * child until it has been reaped. Browser::Open asks WebAddressRefusal first, then whether opening
 * is allowed, and only then spawns; each way out returns a BrowserLaunch, either failed already or
 * holding the child's pid. Poll() reaps the child and settles the state. A launch destroyed before
 * that leaves its pid in Orphans(), which ReapFinished() works through at the next Open, so a pid
 * has one owner at a time.
 */
#include "host/OpenUrl.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/Log.h"
#include "core/LogText.h"

extern char** environ;

namespace platform {

namespace {

constexpr std::size_t kLongestAddress = 2048;

// Plain ranges instead of std::isalnum, which depends on the locale and must not be given a
// negative char.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The characters of a path, query or fragment: the unreserved ones, the separators, "=", "+",
// "," and "%" escapes. Left out are those a shell reads ("$", "`", quotes, ";", "&", "|", "<",
// ">", "(", ")", "*", "!", "\", "{", "}", "[", "]", "^"), since the desktop's opener is
// itself a shell script on many systems.
bool IsAddressCharacter(char c) {
    if (IsAlnum(c)) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case '/':
        case '?':
        case '#':
        case '=':
        case '+':
        case ',':
        case ':':
        case '%':
            return true;
        default:
            return false;
    }
}

std::string Describe(char c) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for a control
    // character. As unsigned, 0x1B is spelled from its two halves, 1 and 11, as "1B".
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
        static const char* const kHex = "0123456789ABCDEF";
        return std::string("the control character 0x") + kHex[u >> 4] + kHex[u & 15];
    }
    if (c == ' ') return "a space";
    if (u >= 0x80) return "a character outside plain ASCII (write it as a %-escape)";
    return std::string("the character \"") + c + "\"";
}

// Openers whose launches were dropped while they still ran.
std::vector<pid_t>& Orphans() {
    static std::vector<pid_t> pids;
    return pids;
}

}  // namespace

std::optional<std::string> WebAddressRefusal(std::string_view a) {
    if (a.empty()) return "the address is empty";
    if (a.size() > kLongestAddress)
        return "the address is longer than " + std::to_string(kLongestAddress) + " characters";
    for (char c : a) {
        const auto u = static_cast<unsigned char>(c);
        // Covers control characters, the space, DEL and every non-ASCII byte, so the checks below
        // deal with printable ASCII only.
        if (u <= 0x20 || u >= 0x7F) return "the address holds " + Describe(c);
    }
    std::size_t rest = 0;
    if (StartsWithNoCase(a, "https://"))
        rest = 8;
    else if (StartsWithNoCase(a, "http://"))
        rest = 7;
    else
        return "only http and https addresses are opened";
    // The host and port end at the first "/", "?" or "#", or at the end of the text: an address
    // may go straight from host to query.
    const std::size_t hostEnd = a.find_first_of("/?#", rest);
    const std::string_view authority =
        a.substr(rest, hostEnd == std::string_view::npos ? a.size() - rest : hostEnd - rest);
    if (authority.empty()) return "the address names no host";
    std::string_view host = authority;
    // Splits at the first colon: "host:8080" gives "host" and "8080". Whatever follows has to be
    // digits, so a second colon, a bracketed IPv6 host or a "name:password@" part is refused here,
    // with the message about the port.
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        host = authority.substr(0, colon);
        if (port.empty() || port.size() > 5) return "the address's port is not a number";
        for (char c : port)
            if (c < '0' || c > '9') return "the address's port is not a number";
    }
    if (host.empty()) return "the address names no host";
    // With these two ruled out at the front, a host such as "." or "-x" does not get through on
    // its characters alone.
    if (host.front() == '-' || host.front() == '.') return "the address's host is not a name";
    for (char c : host) {
        if (c == '@') return "the address carries a user name or password";
        if (!IsAlnum(c) && c != '-' && c != '.') return "the address's host holds " + Describe(c);
    }
    for (std::size_t i = rest + authority.size(); i < a.size(); ++i) {
        const char c = a[i];
        if (!IsAddressCharacter(c)) return "the address holds " + Describe(c);
        // The length is tested before the digits are read. With "%4" at the end of a 10-character
        // address, i is 8 and i + 2 reaches 10, so nothing past the end is touched.
        if (c == '%' && (i + 2 >= a.size() || !IsHex(a[i + 1]) || !IsHex(a[i + 2])))
            return "the address holds a \"%\" that is not followed by two hex digits";
    }
    return std::nullopt;
}

// ---- Launches ---------------------------------------------------------------------------

std::unique_ptr<BrowserLaunch> BrowserLaunch::Failed(std::string address, std::string problem) {
    // Uses the private default constructor, which make_unique cannot reach. pid_ stays -1: there
    // is no child to wait for.
    std::unique_ptr<BrowserLaunch> launch(new BrowserLaunch());
    launch->address_ = std::move(address);
    launch->state_ = State::Failed;
    launch->problem_ = std::move(problem);
    return launch;
}

BrowserLaunch::BrowserLaunch(std::string address, pid_t pid)
    : address_(std::move(address)), pid_(pid) {}

BrowserLaunch::~BrowserLaunch() {
    // The opener may still be handing the address over; it is reaped once it ends.
    if (state_ == State::Starting && pid_ > 0) Orphans().push_back(pid_);
}

BrowserLaunch::State BrowserLaunch::Poll() {
    // A settled launch must not call waitpid again: its pid is reaped, and the system may give the
    // number to another child.
    if (state_ != State::Starting) return state_;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    // With WNOHANG, 0 means that the child is still running.
    if (done == 0) return state_;
    if (done < 0) {
        // Reaped elsewhere (a handler of the program's own): nothing more can be learnt.
        state_ = State::Opened;
        return state_;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        state_ = State::Opened;
        return state_;
    }
    state_ = State::Failed;
    problem_ =
        WIFEXITED(status)
            ? "the desktop's opener ended with code " + std::to_string(WEXITSTATUS(status)) +
                  " (no browser, or no desktop session)"
            : "the desktop's opener was stopped by signal " + std::to_string(WTERMSIG(status));
    Log::Warning("the web address " + LogValue(address_) + " was not opened: " + problem_);
    return state_;
}

// ---- Opening ----------------------------------------------------------------------------

int Browser::ReapFinished() {
    int reaped = 0;
    auto& pids = Orphans();
    for (std::size_t i = 0; i < pids.size();) {
        int status = 0;
        const pid_t done = waitpid(pids[i], &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        // The last pid fills the gap and `i` stays, so the moved one is looked at next: in 7, 8, 9
        // with 7 ended, slot 0 becomes 9. A pid that waitpid reports an error for is removed and
        // counted as well.
        pids[i] = pids.back();
        pids.pop_back();
        ++reaped;
    }
    return reaped;
}

std::unique_ptr<BrowserLaunch> Browser::Open(std::string_view address) {
    // Reaping at each Open keeps ended openers from piling up as zombies.
    ReapFinished();
    const std::string shown = LogValue(address);
    // Comes before the allowed_ check, so a bad address gets the same reason in headless runs as
    // in windowed ones.
    if (auto why = WebAddressRefusal(address)) {
        Log::Error("the web address " + shown + " is refused: " + *why);
        return BrowserLaunch::Failed(std::string(address), *why);
    }
    if (!allowed_) {
        Log::Info("the web address " + shown + " is not opened: this run has no browser");
        return BrowserLaunch::Failed(std::string(address), "this run opens no browser");
    }

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attr);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // A signal the program ignores would stay ignored in the opener across exec, and a blocked one
    // would stay blocked; hence the defaults here and the empty mask.
    for (int sig : {SIGINT, SIGTERM, SIGPIPE, SIGCHLD, SIGHUP})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Group 0 makes a new group with the child's own pid as its id.
    posix_spawnattr_setpgroup(&attr, 0);
    // The three settings above take effect only through these flags.
    posix_spawnattr_setflags(
        &attr,
        static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP));
    // argv needs writable, null-terminated strings, which a string_view does not promise. Both
    // copies have to live until the spawn call returns.
    std::string program = opener_;
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    // posix_spawnp returns the error number itself and does not set errno, so this result goes to
    // strerror.
    const int error = posix_spawnp(&pid, program.c_str(), &files, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        std::string why = "the desktop's opener \"" + opener_ +
                          "\" could not be started: " + std::strerror(error);
        Log::Warning("the web address " + shown + " was not opened: " + why);
        return BrowserLaunch::Failed(std::string(address), why);
    }
    Log::Info("opening the web address " + shown + " in the desktop's browser");
    return std::make_unique<BrowserLaunch>(std::string(address), pid);
}

bool Browser::CopyToClipboard(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, which has to be running first.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // The stand-in drivers of headless runs keep no clipboard anyone could paste from.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)
        return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform
