// Closes a window the way the close button of a title bar does: sends it the client message
// WM_PROTOCOLS / WM_DELETE_WINDOW. Usage: e2e_send_delete WINDOW-ID (decimal or 0x hex).
// Fails when the window does not take part in WM_DELETE_WINDOW.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A window without the WM_PROTOCOLS property makes XGetWMProtocols return 0, which counts as no
// support; the list it allocates otherwise is the caller's to free.
bool SupportsDelete(Display* display, Window window, Atom delete_window) {
    Atom* list = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &list, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || list[i] == delete_window;
    }
    XFree(list);
    return found;
}

bool SendDelete(Display* display, Window window) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!SupportsDelete(display, window, delete_window)) {
        std::fprintf(stderr, "window 0x%lx does not list WM_DELETE_WINDOW\n", window);
        return false;
    }
    XEvent event;
    // Zeroing first leaves the data words after the first two at 0 in the message sent.
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    // Format 32 makes Xlib take the data from the longs in data.l, even where a long has 64 bits.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_window);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever events that client selected.
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) {
        std::fprintf(stderr, "XSendEvent failed\n");
        return false;
    }
    // Waits until the server has handled the request, so it is out before main closes the display.
    XSync(display, False);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    // Refuses text without digits, trailing characters ("12x" stops at the x) and 0, which is None
    // in X11.
    if (end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const bool sent = SendDelete(display, window);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
