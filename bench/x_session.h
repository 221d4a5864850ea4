#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <map>
#include <optional>

namespace brennik::bench {

// Monotonic clock in nanoseconds (CLOCK_MONOTONIC, the same clock the opener stamps with).
std::int64_t NowNs();

// A connection to the X display that watches top-level windows being created, drawn into,
// mapped, unmapped and destroyed, and presses the mouse through XTest as a person would.
class XSession {
public:
    XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    bool ok() const { return display_ != nullptr && damageEvents_ >= 0; }

    // The next top-level window mapped, and when its MapNotify arrived; nothing by the deadline.
    struct Mapped {
        Window window;
        std::int64_t at;
    };
    std::optional<Mapped> WaitMapped(std::int64_t deadlineNs);
    // When window was unmapped or destroyed; nothing by the deadline.
    std::optional<std::int64_t> WaitGone(Window window, std::int64_t deadlineNs);

    // When the program first drew into window (the Damage extension's first report, watched
    // from the window's creation on); nothing by the deadline.
    std::optional<std::int64_t> WaitDrawn(Window window, std::int64_t deadlineNs);

    // Presses the primary button at (x, y) of window, waits until the server has taken the
    // press, and releases it; returns the moment just before the release was sent.
    std::int64_t Click(Window window, int x, int y);
    // Asks window to close, as the close button of a title bar does.
    void Close(Window window);
    // Drops every event received so far.
    void Drain();

private:
    bool NextEvent(XEvent& event, std::int64_t deadlineNs);
    // Notes the creation of a top-level window and the first drawing into it.
    void Note(const XEvent& event);
    void SendProtocol(Window window, const char* protocol, long argument);

    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEvents_ = -1;  // the first event number of the Damage extension
    // The top-level windows created since the last Drain (a program makes several), with
    // their damage objects and when each was first drawn into.
    struct Watched {
        unsigned long damage = 0;
        std::optional<std::int64_t> drawn;
    };
    std::map<Window, Watched> watched_;
};

}  // namespace brennik::bench
