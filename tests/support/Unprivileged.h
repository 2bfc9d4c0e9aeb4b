// Running a piece of a test where file permissions really hold. Root writes through a
// read-only folder as if it were not, so a test of a read-only folder that runs as root (as
// it does in CI) would pass without testing anything: the scenario runs in a child process
// that gives up root for the user "nobody" first, and reports back through a pipe.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace testing_support {

// What a scenario in the child found wrong, one line each (gtest's own checks would be lost
// with the child).
struct ChildFindings {
    std::string text;
    void Expect(bool ok, const std::string& what) {
        if (!ok) text += what + "\n";
    }
};

// True when a file can be created in `folder` by this process.
inline bool CanCreateFileIn(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".write-probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Runs `scenario` in a child process without root; `tree` (a folder the test made) is handed
// over to the user the child runs as first, so that it can read it and, as its owner, change
// its permissions. The scenario returns "" when all went as it should, else what did not.
// Returns the same, or why the child could not run or report.
inline std::string RunUnprivileged(const std::filesystem::path& tree,
                                   const std::function<std::string()>& scenario) {
    namespace fs = std::filesystem;
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    const bool root = ::geteuid() == 0;
    if (root) {
        const passwd* nobody = ::getpwnam("nobody");
        uid = nobody ? nobody->pw_uid : 65534;
        gid = nobody ? nobody->pw_gid : 65534;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(tree, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (::lchown(it->path().c_str(), uid, gid) != 0)
                return "cannot hand over " + it->path().string();
        if (::chown(tree.c_str(), uid, gid) != 0) return "cannot hand over " + tree.string();
    }
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "cannot fork";
    if (child == 0) {
        ::close(ends[0]);
        std::string outcome;
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            outcome = "cannot give up root";
        else if (::geteuid() == 0)
            outcome = "still root";
        else
            outcome = scenario();
        for (std::size_t sent = 0; sent < outcome.size();) {
            const ssize_t n = ::write(ends[1], outcome.data() + sent, outcome.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(ends[1]);
        ::_exit(outcome.empty() ? 0 : 1);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return "the child died (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (WEXITSTATUS(status) != 0 && report.empty()) return "the child failed without a word";
    return report;
}

}  // namespace testing_support
