/*
 * Starts a program with posix_spawn, times it on the NowNs clock and reads its memory from /proc.
 * The constructor keeps both the pid and a process descriptor: Wait polls the descriptor, which
 * gives it a deadline, and then reaps the pid. Memory must be read before a successful Wait, since
 * that clears the pid the /proc paths are built from. EnvironmentWith prepares the variables for
 * such a start, and ReadStamps reads back numbers written to a file.
 */
#include "bench_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "x_session.h"

extern char** environ;

namespace brennik::bench {

Child::Child(const std::filesystem::path& program, const std::vector<std::string>& environment) {
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        // Only the pointer is stored, so the strings of environment must stay unchanged until
        // posix_spawn returns.
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    const std::string file = program.string();
    char* argv[] = {const_cast<char*>(file.c_str()), nullptr};
    // Taken before the spawn, so that times measured from it include the cost of the spawn itself.
    startedAt_ = NowNs();
    if (posix_spawn(&pid_, file.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        pid_ = -1;
        return;
    }
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
}

Child::~Child() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (pidfd_ >= 0) {
        close(pidfd_);
    }
}

std::optional<Child::End> Child::Wait(std::int64_t deadlineNs) {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    for (;;) {
        const std::int64_t left = deadlineNs - NowNs();
        if (left <= 0) {
            return std::nullopt;
        }
        pollfd watched{pidfd_, POLLIN, 0};
        // Rounded up to whole milliseconds: with 400,000 ns left the division gives 0, and poll(0)
        // would spin until the deadline. A signal or a timeout goes round again with the time left
        // computed afresh.
        if (poll(&watched, 1, static_cast<int>(left / 1000000 + 1)) > 0) {
            break;
        }
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    const std::int64_t at = NowNs();
    // Once reaped, the pid may be given to another process; clearing it keeps the destructor from
    // killing that one.
    pid_ = -1;
    return End{at, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

namespace {

// The number of KB on the line of file that begins with key.
long FieldKb(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            // strtol skips the blanks after the key and stops at the unit: "VmHWM:   5120 kB"
            // gives 5120.
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return 0;
}

}  // namespace

// The high-water mark of the process's own memory: unlike the rusage of wait4, it does not
// take in the memory of the process that started it.
long Child::PeakRssKb() const {
    return FieldKb("/proc/" + std::to_string(pid_) + "/status", "VmHWM:");
}

long Child::ResidentKb() const {
    return FieldKb("/proc/" + std::to_string(pid_) + "/smaps_rollup", "Rss:");
}

std::vector<std::string> EnvironmentWith(const std::filesystem::path& firstOnPath,
                                         const std::vector<std::string>& variables) {
    std::vector<std::string> result;
    auto replaced = [&](const std::string& entry) {
        // The name keeps its "=", so that "AB=1" does not replace "ABC=2".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (name == "PATH=") {
            return true;
        }
        for (const std::string& variable : variables) {
            if (variable.compare(0, name.size(), name) == 0) {
                return true;
            }
        }
        return false;
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!replaced(*entry)) {
            result.emplace_back(*entry);
        }
    }
    const char* path = std::getenv("PATH");
    result.push_back("PATH=" + firstOnPath.string() + ":" + (path ? path : "/usr/bin:/bin"));
    result.insert(result.end(), variables.begin(), variables.end());
    return result;
}

std::vector<std::int64_t> ReadStamps(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::int64_t> stamps;
    long long stamp = 0;
    while (in >> stamp) {
        stamps.push_back(stamp);
    }
    return stamps;
}

}  // namespace brennik::bench
