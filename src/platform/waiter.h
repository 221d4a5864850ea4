#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace brennik::platform {

// How the automation client waits for the world outside: for the desktop's opener to give
// its verdict, for a program the fallback route waits for. The window supplies a waiter that
// keeps painting and takes no input while a wait lasts, so nothing the user does meanwhile is
// carried out afterwards; without a window, PollWaiter blocks the calling thread.
class Waiter {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    virtual ~Waiter() = default;

    // POSIX backend: waits for started processes through their process descriptors.

    // Returns once fd is readable (true) or the deadline has passed (false); without a
    // deadline, once fd is readable, or false when the program is ending meanwhile.
    virtual bool WaitReadable(int fd, Deadline deadline) = 0;
    // Calls whenReadable once, later, between events, when fd has become readable. The
    // caller keeps fd open until then or until it calls Unwatch(fd).
    virtual void Watch(int fd, std::function<void()> whenReadable) = 0;
    virtual void Unwatch(int fd) = 0;

    // Windows backend: runs call, which blocks its thread until it returns (the script shell's
    // "Run" waiting for the program it started). A window's waiter runs it on a thread of its
    // own, so call makes whatever it uses on the thread it runs on; meanwhile the window keeps
    // painting, takes no input, and nothing the user did then is carried out afterwards.
    // Without a window it runs on the calling thread.
    virtual void RunBlocking(const std::function<void()>& call) = 0;
};

}  // namespace brennik::platform
