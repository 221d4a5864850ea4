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

    // Windows backend: around a call that blocks the thread by itself until it returns (the
    // script shell's "Run" waiting for the program it started). The window takes no input in
    // between, and drops what arrived meanwhile before it takes input again.
    virtual void BlockingCallBegins() = 0;
    virtual void BlockingCallEnds() = 0;
};

// BlockingCallBegins and BlockingCallEnds around a scope.
class BlockingCall {
public:
    explicit BlockingCall(Waiter& waiter) : waiter_(waiter) { waiter_.BlockingCallBegins(); }
    BlockingCall(const BlockingCall&) = delete;
    BlockingCall& operator=(const BlockingCall&) = delete;
    ~BlockingCall() { waiter_.BlockingCallEnds(); }

private:
    Waiter& waiter_;
};

}  // namespace brennik::platform
