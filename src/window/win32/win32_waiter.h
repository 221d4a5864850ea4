#pragma once

#include <windows.h>

#include "platform/waiter.h"

namespace brennik::win32 {

// The window's waiter on Windows: while a call blocks the thread (the script shell's "Run"
// waiting for the program it started), the window is disabled and the pointer is the busy
// one (arrow and hourglass); the input that reached the window meanwhile is dropped before
// it is enabled again, so a click made during the wait is never carried out afterwards. The process
// waits of the POSIX backend do not occur here.
class Win32Waiter final : public platform::Waiter {
public:
    // The window to keep from input; until it is set, a blocking call changes nothing.
    void SetWindow(HWND window) { window_ = window; }

    bool WaitReadable(int fd, Deadline deadline) override;
    void Watch(int fd, std::function<void()> whenReadable) override;
    void Unwatch(int fd) override;
    void BlockingCallBegins() override;
    void BlockingCallEnds() override;

private:
    HWND window_ = nullptr;
    bool wasEnabled_ = false;
    HCURSOR previousCursor_ = nullptr;
};

}  // namespace brennik::win32
