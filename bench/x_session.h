#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>

namespace brennik::bench {

// Monotonic clock in nanoseconds (CLOCK_MONOTONIC, the same clock the opener stamps with).
std::int64_t NowNs();

// A connection to the X display that watches top-level windows being mapped, unmapped and
// destroyed, and presses the mouse through XTest as a person would.
class XSession {
public:
    XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    bool ok() const { return display_ != nullptr; }

    // The next top-level window mapped, and when its MapNotify arrived; nothing by the deadline.
    struct Mapped {
        Window window;
        std::int64_t at;
    };
    std::optional<Mapped> WaitMapped(std::int64_t deadlineNs);
    // When window was unmapped or destroyed; nothing by the deadline.
    std::optional<std::int64_t> WaitGone(Window window, std::int64_t deadlineNs);

    // Sends window a _NET_WM_PING and returns when its answer arrived; nothing by the
    // deadline. The program answers once it has handled the events before it, so after a map
    // this is when its first frame has been painted.
    std::optional<std::int64_t> Ping(Window window, std::int64_t deadlineNs);

    // Presses the primary button at (x, y) of window, waits until the server has taken the
    // press, and releases it; returns the moment just before the release was sent.
    std::int64_t Click(Window window, int x, int y);
    // Asks window to close, as the close button of a title bar does.
    void Close(Window window);
    // Drops every event received so far.
    void Drain();

private:
    bool NextEvent(XEvent& event, std::int64_t deadlineNs);
    void SendProtocol(Window window, const char* protocol, long argument);

    Display* display_ = nullptr;
    Window root_ = 0;
};

}  // namespace brennik::bench
