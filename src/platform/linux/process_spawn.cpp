#include "platform/linux/process_spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace brennik::platform {

// The process is started by a short-lived watcher: the watcher forks the target, learns
// through a close-on-exec pipe whether exec worked, waits as long as asked, reports to
// the caller through a second pipe and ends. The caller reaps the watcher; a target
// still running is then adopted by the system, which reaps it in its turn. Between fork
// and exec only async-signal-safe calls are made.

namespace {

struct Report {
    int startError;
    int ended;
    int waitStatus;
};

void WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Reads up to size bytes; returns how many arrived before end of file.
std::size_t ReadAll(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

pid_t WaitFor(pid_t pid, int* status, int options) {
    pid_t result;
    do {
        result = waitpid(pid, status, options);
    } while (result < 0 && errno == EINTR);
    return result;
}

std::int64_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Signals ignored or blocked by the caller would stay so in the started program.
void ResetSignals() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) {
        sigaction(sig, &standard, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void RunTarget(char* const* argv, int execReport) {
    setsid();
    ResetSignals();
    execv(argv[0], argv);
    const int error = errno;
    WriteAll(execReport, &error, sizeof error);
    _exit(127);
}

// Waits for target as asked, once it has started.
Report AwaitTarget(pid_t target, SpawnWait wait, std::int64_t verdictMs) {
    int status = 0;
    if (wait == SpawnWait::UntilEnd) {
        WaitFor(target, &status, 0);
        return {0, 1, status};
    }
    if (wait == SpawnWait::Verdict) {
        const std::int64_t deadline = NowMs() + verdictMs;
        for (;;) {
            if (WaitFor(target, &status, WNOHANG) == target) {
                return {0, 1, status};
            }
            if (NowMs() >= deadline) {
                break;
            }
            const timespec pause{0, 10 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    return {0, 0, 0};
}

[[noreturn]] void RunWatcher(char* const* argv, SpawnWait wait, std::int64_t verdictMs,
                             int report) {
    // The watcher must be able to wait for its child whatever the caller did with SIGCHLD.
    signal(SIGCHLD, SIG_DFL);
    int execPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        const Report failed{errno, 0, 0};
        WriteAll(report, &failed, sizeof failed);
        _exit(0);
    }
    const pid_t target = fork();
    if (target < 0) {
        const Report failed{errno, 0, 0};
        WriteAll(report, &failed, sizeof failed);
        _exit(0);
    }
    if (target == 0) {
        close(execPipe[0]);
        close(report);
        RunTarget(argv, execPipe[1]);
    }
    close(execPipe[1]);
    int execError = 0;
    if (ReadAll(execPipe[0], &execError, sizeof execError) == sizeof execError) {
        int status = 0;
        WaitFor(target, &status, 0);
        const Report failed{execError, 0, 0};
        WriteAll(report, &failed, sizeof failed);
        _exit(0);
    }
    const Report outcome = AwaitTarget(target, wait, verdictMs);
    WriteAll(report, &outcome, sizeof outcome);
    _exit(0);
}

}  // namespace

SpawnOutcome Spawn(const std::vector<std::string>& argv, SpawnWait wait,
                   std::chrono::milliseconds verdictTime) {
    if (argv.empty()) {
        return {ENOENT, false, 0};
    }
    // Everything the children need is made before fork.
    std::vector<char*> pointers;
    for (const std::string& argument : argv) {
        pointers.push_back(const_cast<char*>(argument.c_str()));
    }
    pointers.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return {errno, false, 0};
    }
    const pid_t watcher = fork();
    if (watcher < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {error, false, 0};
    }
    if (watcher == 0) {
        close(report[0]);
        RunWatcher(pointers.data(), wait, verdictTime.count(), report[1]);
    }
    close(report[1]);
    Report outcome{ECHILD, 0, 0};
    const bool complete = ReadAll(report[0], &outcome, sizeof outcome) == sizeof outcome;
    close(report[0]);
    int status = 0;
    WaitFor(watcher, &status, 0);
    if (!complete) {
        return {ECHILD, false, 0};
    }
    return {outcome.startError, outcome.ended != 0, outcome.waitStatus};
}

}  // namespace brennik::platform
