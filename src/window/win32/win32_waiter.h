#pragma once

#include <windows.h>

#include <optional>

#include "platform/waiter.h"

namespace brennik::win32 {

// The window's waiter on Windows. A blocking call (the script shell's "Run" waiting for the
// program it started) runs on a thread of its own while the window's thread goes on handling
// its messages: the window keeps painting and answering, so Windows never takes it for hung.
// Meanwhile the window is disabled and the pointer over it is the busy one (arrow and
// hourglass); the thread's keyboard and mouse input is dropped as it arrives and once more at
// the end, so nothing done during the wait is carried out afterwards. Then the ordinary
// pointer is back. The process waits of the POSIX backend do not occur here.
class Win32Waiter final : public platform::Waiter {
public:
    // The window to keep from input; until it is set, a blocking call runs on the calling
    // thread and changes nothing.
    void SetWindow(HWND window) { window_ = window; }

    // Whether a waiter is running a blocking call for window now: the window shows the busy
    // pointer meanwhile.
    static bool Waiting(HWND window);
    // Whether message is keyboard or mouse input, which a wait drops.
    static bool IsInput(UINT message);

    bool WaitReadable(int fd, Deadline deadline) override;
    void Watch(int fd, std::function<void()> whenReadable) override;
    void Unwatch(int fd) override;
    void RunBlocking(const std::function<void()>& call) override;

private:
    void Begin();
    // quit receives a request to quit that the end finds in the queue.
    void End(std::optional<int>& quit);

    HWND window_ = nullptr;
    bool wasEnabled_ = false;
};

}  // namespace brennik::win32
