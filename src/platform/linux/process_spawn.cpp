#include "platform/linux/process_spawn.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

extern char** environ;

namespace brennik::platform {
namespace {

// The attributes of every start: a session of its own, the default disposition for every
// signal (the caller may ignore some) and no blocked signal.
class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t all;
        sigfillset(&all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setflags(&attributes_,
                                 static_cast<short>(POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF |
                                                    POSIX_SPAWN_SETSIGMASK));
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

// Pointers to the texts, closed by a null pointer, as exec takes them.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

bool IsLaunchToken(std::string_view entry) {
    return entry.starts_with("DESKTOP_STARTUP_ID=") || entry.starts_with("XDG_ACTIVATION_TOKEN=");
}

// The caller's environment without its own launch tokens, and the announced entries.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& announced) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!IsLaunchToken(*entry)) {
            environment.emplace_back(*entry);
        }
    }
    environment.insert(environment.end(), announced.begin(), announced.end());
    return environment;
}

bool EndedWell(int waitStatus) {
    return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
}

int OpenProcessDescriptor(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// The wait status of pid once it has ended; with WNOHANG, only if it has.
int Collect(pid_t pid, int options) {
    int status = 0;
    pid_t result;
    do {
        result = waitpid(pid, &status, options);
    } while (result < 0 && errno == EINTR);
    // Not ours to collect (the caller let the system reap its children): nothing is known
    // of how it ended, which counts as an ordinary end.
    return result == pid ? status : 0;
}

constexpr std::chrono::milliseconds kFrame{16};

// Waits for the end of the process through its descriptor for one frame at most, or until
// the deadline if that comes first.
bool EndsWithinFrame(int pidfd, const Waiter::Deadline& deadline) {
    auto wait = kFrame;
    if (deadline) {
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(
                                  *deadline - std::chrono::steady_clock::now()));
    }
    pollfd entry{pidfd, POLLIN, 0};
    int ready;
    do {
        ready = poll(&entry, 1, static_cast<int>(std::max<long>(wait.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

}  // namespace

ProcessStarter::~ProcessStarter() {
    for (const auto& [pidfd, pid] : running_) {
        waiter_.Unwatch(pidfd);
        Collect(pid, WNOHANG);
        close(pidfd);
    }
}

SpawnOutcome ProcessStarter::Start(const std::vector<std::string>& argv, SpawnWait wait,
                                   std::chrono::milliseconds verdictTime) {
    if (argv.empty()) {
        return {ENOENT, false, 0};
    }
    const LaunchAnnouncement announcement =
        announcer_ ? announcer_->Announce(argv.front(), argv.back()) : LaunchAnnouncement{};
    pid_t pid = 0;
    SpawnOutcome outcome;
    outcome.startError = Spawn(argv, ChildEnvironment(announcement.environment), pid);
    if (outcome.startError == 0) {
        outcome = Follow(pid, wait, verdictTime);
    }
    // No window will come for the announcement when the start failed or the program ended
    // unsuccessfully; nor once a program waited for to its end has ended (one without a
    // window, or whose window has come and gone), else the desktop shows it starting on.
    const bool over =
        outcome.startError != 0 ||
        (outcome.ended && (wait == SpawnWait::UntilEnd || !EndedWell(outcome.waitStatus)));
    if (announcer_ && over) {
        announcer_->Withdraw(announcement);
    }
    return outcome;
}

int ProcessStarter::Spawn(const std::vector<std::string>& argv,
                          const std::vector<std::string>& environment, pid_t& pid) const {
    std::vector<char*> arguments = Pointers(argv);
    std::vector<char*> entries = Pointers(environment);
    const SpawnAttributes attributes;
    // glibc reports a failed exec (missing file or interpreter, no permission) here.
    return posix_spawn(&pid, arguments[0], nullptr, attributes.get(), arguments.data(),
                       entries.data());
}

SpawnOutcome ProcessStarter::Follow(pid_t pid, SpawnWait wait,
                                    std::chrono::milliseconds verdictTime) {
    const int pidfd = OpenProcessDescriptor(pid);
    if (pidfd < 0) {
        // No process descriptors (a kernel before 5.3): a wait blocks until the end.
        if (wait == SpawnWait::None) {
            return {0, false, 0};
        }
        return {0, true, Collect(pid, 0)};
    }
    if (!AwaitEnd(pidfd, wait, verdictTime)) {
        WatchUntilEnd(pid, pidfd);
        return {0, false, 0};
    }
    // A readable descriptor means the process has ended: this returns at once.
    const int status = Collect(pid, 0);
    close(pidfd);
    return {0, true, status};
}

bool ProcessStarter::AwaitEnd(int pidfd, SpawnWait wait, std::chrono::milliseconds verdictTime) {
    if (wait == SpawnWait::None) {
        return false;
    }
    Waiter::Deadline deadline;
    if (wait == SpawnWait::Verdict) {
        deadline = std::chrono::steady_clock::now() + verdictTime;
    }
    // A wait within one frame needs no event loop: the window would not have painted
    // meanwhile, and most openers give their verdict within it. Only a longer wait goes to
    // the waiter, which keeps the window painting and from input.
    if (EndsWithinFrame(pidfd, deadline)) {
        return true;
    }
    return waiter_.WaitReadable(pidfd, deadline);
}

void ProcessStarter::WatchUntilEnd(pid_t pid, int pidfd) {
    running_.emplace(pidfd, pid);
    waiter_.Watch(pidfd, [this, pidfd] { Reap(pidfd); });
}

void ProcessStarter::Reap(int pidfd) {
    const auto found = running_.find(pidfd);
    if (found == running_.end()) {
        return;
    }
    Collect(found->second, 0);
    close(pidfd);
    running_.erase(found);
}

}  // namespace brennik::platform
