// Records the startup notification messages sent on the display, as a desktop receives them:
// client messages _NET_STARTUP_INFO_BEGIN and _NET_STARTUP_INFO to the root window, 20 bytes
// each, put together per sending window up to the closing nul. Prints each message on a line
// of its own to standard output, flushed, and "listening" once it is ready.
// Usage: e2e_startup_listener (on $DISPLAY, until killed).
#include <X11/Xlib.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kChunk = 20;

// Adds a chunk to the message of its window; prints the message once its nul has come.
void Collect(std::map<Window, std::string>& pending, const XClientMessageEvent& chunk) {
    std::string& text = pending[chunk.window];
    for (int i = 0; i < kChunk; ++i) {
        if (chunk.data.b[i] == '\0') {
            std::printf("%s\n", text.c_str());
            std::fflush(stdout);
            pending.erase(chunk.window);
            return;
        }
        text += chunk.data.b[i];
    }
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "e2e_startup_listener: cannot open the display\n");
        return 1;
    }
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);
    std::printf("listening\n");
    std::fflush(stdout);
    std::map<Window, std::string> pending;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8) {
            continue;
        }
        if (event.xclient.message_type == begin) {
            pending.erase(event.xclient.window);
            Collect(pending, event.xclient);
        } else if (event.xclient.message_type == more && pending.count(event.xclient.window)) {
            Collect(pending, event.xclient);
        }
    }
}
