#include "window/win32/win32_waiter.h"

namespace brennik::win32 {
namespace {

// Removes the keyboard and mouse input queued for this thread's windows.
void DropQueuedInput() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

}  // namespace

bool Win32Waiter::WaitReadable(int /*fd*/, Deadline /*deadline*/) {
    return false;
}

void Win32Waiter::Watch(int /*fd*/, std::function<void()> /*whenReadable*/) {}

void Win32Waiter::Unwatch(int /*fd*/) {}

void Win32Waiter::BlockingCallBegins() {
    if (window_ == nullptr) {
        return;
    }
    // EnableWindow returns whether the window was disabled before.
    wasEnabled_ = EnableWindow(window_, FALSE) == 0;
    // The thread takes no messages meanwhile, so nothing sets the pointer back until the end.
    previousCursor_ = SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
}

void Win32Waiter::BlockingCallEnds() {
    if (window_ == nullptr) {
        return;
    }
    DropQueuedInput();
    SetCursor(previousCursor_);
    if (wasEnabled_) {
        EnableWindow(window_, TRUE);
    }
}

}  // namespace brennik::win32
