#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/launch_announcer.h"
#include "platform/waiter.h"

namespace brennik::platform {

// How long Start stays with the started process.
enum class SpawnWait {
    None,      // only until it has started
    Verdict,   // until it ends, but at most the verdict time
    UntilEnd,  // until it ends
};

// How a started process stood when Start returned.
struct SpawnOutcome {
    int startError = 0;  // errno of a start that failed; 0 when it started
    bool ended = false;  // it ended within the wait
    int waitStatus = 0;  // its wait status, when ended
};

// Starts programs with posix_spawn, each in a session of its own and with the default
// signal dispositions and an empty signal mask, so it outlives the caller and behaves as if
// started from the desktop. Waits are watched through the process's descriptor (pidfd) by the
// waiter, so a window goes on painting meanwhile. A process still running when Start returns
// is watched on and reaped as soon as it ends: none is left a zombie. A started process gets
// the caller's environment without the launch tokens the caller was started with (they name
// the caller's own start), and the entries of its own announcement, when there is an announcer.
class ProcessStarter {
public:
    explicit ProcessStarter(Waiter& waiter, LaunchAnnouncer* announcer = nullptr)
        : waiter_(waiter), announcer_(announcer) {}
    ProcessStarter(const ProcessStarter&) = delete;
    ProcessStarter& operator=(const ProcessStarter&) = delete;
    // Stops watching; processes still running become the system's when the program ends.
    ~ProcessStarter();

    // Runs argv[0] with arguments argv (no shell, no search of PATH) and waits as asked. The
    // announcement is withdrawn when the start fails or the process ends unsuccessfully within
    // the wait.
    SpawnOutcome Start(const std::vector<std::string>& argv, SpawnWait wait,
                       std::chrono::milliseconds verdictTime);

private:
    // Waits for the end of the process through its descriptor as asked; false when it is
    // still running.
    bool AwaitEnd(int pidfd, SpawnWait wait, std::chrono::milliseconds verdictTime);
    // Reaps pid once it has ended, from the waiter's event loop.
    void WatchUntilEnd(pid_t pid, int pidfd);
    void Reap(int pidfd);

    // Follows the started process pid as asked: its outcome once the wait is over.
    SpawnOutcome Follow(pid_t pid, SpawnWait wait, std::chrono::milliseconds verdictTime);
    // Starts argv with the environment; the start's errno, or 0.
    int Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
              pid_t& pid) const;

    Waiter& waiter_;
    LaunchAnnouncer* announcer_;
    std::map<int, pid_t> running_;  // processes still running, by their descriptors
};

}  // namespace brennik::platform
