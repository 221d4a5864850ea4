#include "window/win32/win32_waiter.h"

#include <optional>
#include <utility>

namespace brennik::win32 {
namespace {

// The window property that marks a window whose waiter is running a blocking call.
constexpr wchar_t kWaitingProperty[] = L"Brennik.Waiting";

// Removes the keyboard and mouse input queued for this thread's windows. A request to quit,
// which every look at the queue takes whatever it asks for, is kept in quit.
void DropQueuedInput(std::optional<int>& quit) {
    constexpr std::pair<UINT, UINT> kRanges[] = {{WM_KEYFIRST, WM_KEYLAST},
                                                 {WM_MOUSEFIRST, WM_MOUSELAST},
                                                 {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
    MSG message;
    for (const auto& [first, last] : kRanges) {
        while (PeekMessageW(&message, nullptr, first, last, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = static_cast<int>(message.wParam);
            }
        }
    }
}

// Handles what the thread's queue holds now except input, which is dropped; a request to
// quit is kept in quit, to be made again once the wait is over.
void HandleAllButInput(std::optional<int>& quit) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = static_cast<int>(message.wParam);
        } else if (!Win32Waiter::IsInput(message.message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

DWORD WINAPI RunCall(void* call) {
    (*static_cast<const std::function<void()>*>(call))();
    return 0;
}

// Handles the thread's messages until thread has ended.
void HandleMessagesUntilEnded(HANDLE thread, std::optional<int>& quit) {
    for (;;) {
        const DWORD woke =
            MsgWaitForMultipleObjectsEx(1, &thread, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke != WAIT_OBJECT_0 + 1) {
            break;
        }
        HandleAllButInput(quit);
    }
    // Ended, or the wait itself failed: the call's thread must be over before it returns.
    WaitForSingleObject(thread, INFINITE);
}

}  // namespace

bool Win32Waiter::Waiting(HWND window) {
    return window != nullptr && GetPropW(window, kWaitingProperty) != nullptr;
}

bool Win32Waiter::IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool Win32Waiter::WaitReadable(int /*fd*/, Deadline /*deadline*/) {
    return false;
}

void Win32Waiter::Watch(int /*fd*/, std::function<void()> /*whenReadable*/) {}

void Win32Waiter::Unwatch(int /*fd*/) {}

void Win32Waiter::RunBlocking(const std::function<void()>& call) {
    if (window_ == nullptr) {
        call();
        return;
    }
    Begin();
    std::optional<int> quit;
    const HANDLE thread =
        CreateThread(nullptr, 0, RunCall, const_cast<std::function<void()>*>(&call), 0, nullptr);
    if (thread == nullptr) {
        call();
    } else {
        HandleMessagesUntilEnded(thread, quit);
        CloseHandle(thread);
    }
    End(quit);
    if (quit) {
        PostQuitMessage(*quit);
    }
}

void Win32Waiter::Begin() {
    // EnableWindow returns whether the window was disabled before.
    wasEnabled_ = EnableWindow(window_, FALSE) == 0;
    SetPropW(window_, kWaitingProperty, reinterpret_cast<HANDLE>(1));
    SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
}

// What arrived up to the end is dropped before and after the window takes input again: input
// that Windows had not yet queued when the window was enabled would otherwise reach it.
void Win32Waiter::End(std::optional<int>& quit) {
    DropQueuedInput(quit);
    RemovePropW(window_, kWaitingProperty);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    if (wasEnabled_) {
        EnableWindow(window_, TRUE);
    }
    DropQueuedInput(quit);
}

}  // namespace brennik::win32
