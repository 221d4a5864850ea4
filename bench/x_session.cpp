/*
 * Watches top-level windows on an X display, stamps what happens to them and sends them input. The
 * waiting methods draw events through NextEvent, which hands each one to Note, so a creation or
 * first drawing is recorded in watched_ even while something else is awaited. Deadlines are
 * absolute times on the clock of NowNs.
 */
#include "x_session.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <time.h>

#include <cstring>

namespace brennik::bench {

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        return;
    }
    root_ = XDefaultRootWindow(display_);
    // Reports creation, mapping, unmapping and destruction of the root's direct children.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    int errors = 0;
    int major = 1;
    int minor = 1;
    if (XDamageQueryExtension(display_, &damageEvents_, &errors) == 0 ||
        XDamageQueryVersion(display_, &major, &minor) == 0) {
        // Makes ok() false.
        damageEvents_ = -1;
    }
    // The round trip ensures the selection is in force before any program is started.
    XSync(display_, False);
}

XSession::~XSession() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

// Events already queued are returned even past the deadline, as the clock is read only when the
// queue is empty.
bool XSession::NextEvent(XEvent& event, std::int64_t deadlineNs) {
    while (XPending(display_) == 0) {
        const std::int64_t left = deadlineNs - NowNs();
        if (left <= 0) {
            return false;
        }
        pollfd watched{XConnectionNumber(display_), POLLIN, 0};
        // Rounded up to whole milliseconds: 400000 ns left waits 1 ms, where 0 would spin.
        poll(&watched, 1, static_cast<int>(left / 1000000 + 1));
    }
    XNextEvent(display_, &event);
    Note(event);
    return true;
}

void XSession::Note(const XEvent& event) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
        !event.xcreatewindow.override_redirect) {
        const Window window = event.xcreatewindow.window;
        // NonEmpty reports once until the damage is subtracted, which never happens here, so the
        // first report marks the first drawing.
        watched_[window].damage = XDamageCreate(display_, window, XDamageReportNonEmpty);
        // Sent at once, since drawing may follow the creation closely.
        XFlush(display_);
    } else if (event.type == damageEvents_ + XDamageNotify) {
        const auto found =
            watched_.find(reinterpret_cast<const XDamageNotifyEvent&>(event).drawable);
        if (found != watched_.end() && !found->second.drawn) {
            found->second.drawn = NowNs();
        }
    }
}

std::optional<XSession::Mapped> XSession::WaitMapped(std::int64_t deadlineNs) {
    XEvent event;
    while (NextEvent(event, deadlineNs)) {
        // Override-redirect windows, such as menus and tooltips, do not count.
        if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
            return Mapped{event.xmap.window, NowNs()};
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> XSession::WaitGone(Window window, std::int64_t deadlineNs) {
    XEvent event;
    while (NextEvent(event, deadlineNs)) {
        // Whichever comes first ends the wait.
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
            return NowNs();
        }
    }
    return std::nullopt;
}

std::int64_t XSession::Click(Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates.
    XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    // Waits until the server has processed the press, so that time stays out of the stamp.
    XSync(display_, False);
    const std::int64_t released = NowNs();
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    return released;
}

void XSession::SendProtocol(Window window, const char* protocol, long argument) {
    XEvent event;
    // Leaves the unused data fields zero.
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = argument;
    // With an empty event mask the message goes to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

std::optional<std::int64_t> XSession::WaitDrawn(Window window, std::int64_t deadlineNs) {
    XEvent event;
    // Note fills in drawn while events are read; a drawing seen by an earlier wait returns at
    // once.
    while (!watched_[window].drawn && NextEvent(event, deadlineNs)) {
    }
    return watched_[window].drawn;
}

void XSession::Close(Window window) {
    SendProtocol(window, "WM_DELETE_WINDOW", 0);
}

void XSession::Drain() {
    // Brings in events still under way, so they are discarded too.
    XSync(display_, False);
    XEvent event;
    while (XPending(display_) > 0) {
        XNextEvent(display_, &event);
    }
    // The windows of programs that have ended are gone, and their damage objects with them.
    watched_.clear();
}

}  // namespace brennik::bench
