// The Win32 window's waiter: a call that blocks its thread runs on a thread of its own while
// the window goes on painting; the window takes no input meanwhile, and what arrived then is
// dropped, not carried out afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/waiter.h"
#include "window/win32/win32_waiter.h"

namespace brennik::win32 {
namespace {

// A plain top-level window of this thread, destroyed with the object.
class PlainWindow {
public:
    PlainWindow()
        : handle_(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;
    ~PlainWindow() { DestroyWindow(handle_); }
    HWND handle() const { return handle_; }

private:
    HWND handle_;
};

// Input posted to the window while the call runs, and what else reached its queue.
struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

constexpr Posted kInput[] = {
    {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)},
    {WM_LBUTTONUP, 0, MAKELPARAM(5, 5)},
    {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)},
    {WM_KEYDOWN, VK_SPACE, 0},
    {WM_KEYUP, VK_SPACE, 0},
    {WM_NCLBUTTONDOWN, HTCLOSE, 0},
};

// A window procedure that counts what it was given, input and other messages apart.
struct Handled {
    int input = 0;
    int other = 0;
    int paints = 0;
    // The pointer when WM_APP came.
    HCURSOR cursor = nullptr;
};
LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const handledBy = reinterpret_cast<Handled*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (handledBy != nullptr) {
        if (Win32Waiter::IsInput(message)) {
            ++handledBy->input;
        } else if (message == WM_APP) {
            ++handledBy->other;
            handledBy->cursor = GetCursor();
        } else if (message == WM_PAINT) {
            ++handledBy->paints;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A visible window of this thread that counts what it handles (a pop-up: Wine lets it go at
// once, without waiting for a window manager).
class CountingWindow {
public:
    CountingWindow() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = CountingProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Brennik.WaiterTest";
        RegisterClassW(&windowClass);
        handle_ = CreateWindowExW(0, L"Brennik.WaiterTest", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100,
                                  100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handled));
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        handled = {};
    }
    CountingWindow(const CountingWindow&) = delete;
    CountingWindow& operator=(const CountingWindow&) = delete;
    ~CountingWindow() {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    HWND handle() const { return handle_; }
    Handled handled;

private:
    HWND handle_ = nullptr;
};

// What the call saw of the window's thread while it ran on its own.
struct Seen {
    DWORD callThread = 0;
    bool enabled = true;
    bool waiting = false;
    bool answered = false;
};

// Posts the input and a message of another kind to window, asks it to paint, and waits until
// the window's thread has answered a sent message: it went on handling messages meanwhile.
void ActDuringTheCall(HWND window, Seen& seen) {
    seen.callThread = GetCurrentThreadId();
    seen.enabled = IsWindowEnabled(window) != FALSE;
    seen.waiting = Win32Waiter::Waiting(window);
    for (const Posted& input : kInput) {
        PostMessageW(window, input.message, input.wParam, input.lParam);
    }
    PostMessageW(window, WM_APP, 0, 0);
    InvalidateRect(window, nullptr, TRUE);
    DWORD_PTR result = 0;
    seen.answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
    // Input that comes last, when the call is about to end.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
}

TEST(Win32Waiter, ABlockingCallRunsOffTheWindowsThreadWhichPaintsAndDropsTheInput) {
    CountingWindow window;
    ASSERT_NE(window.handle(), nullptr);
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    Seen seen;
    waiter.RunBlocking([&] { ActDuringTheCall(window.handle(), seen); });
    EXPECT_NE(seen.callThread, GetCurrentThreadId());
    EXPECT_FALSE(seen.enabled);
    EXPECT_TRUE(seen.waiting);
    EXPECT_TRUE(seen.answered) << "the window's thread answers during the call";
    EXPECT_TRUE(IsWindowEnabled(window.handle()));
    EXPECT_FALSE(Win32Waiter::Waiting(window.handle()));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
    EXPECT_EQ(window.handled.input, 0) << "input during the call is never handled";
    EXPECT_EQ(window.handled.other, 1) << "only input is dropped";
    EXPECT_GE(window.handled.paints, 1) << "the window painted during the call";
}

// While the call blocks, the pointer is the busy one (arrow and hourglass); afterwards it is
// the ordinary one, not the one before the wait (a drag's).
TEST(Win32Waiter, ABlockingCallShowsTheBusyPointerAndTheOrdinaryOneAfterwards) {
    CountingWindow window;
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    const HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    const HCURSOR busy = LoadCursorW(nullptr, MAKEINTRESOURCEW(32650));   // IDC_APPSTARTING
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32646)));             // IDC_SIZEALL
    waiter.RunBlocking([&] {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window.handle(), WM_APP, 0, 0, SMTO_NORMAL, 5000, &result);
    });
    EXPECT_EQ(window.handled.cursor, busy) << "the pointer while the call ran";
    EXPECT_EQ(GetCursor(), arrow);
}

TEST(Win32Waiter, AWindowDisabledBeforeTheCallStaysDisabled) {
    const PlainWindow window;
    EnableWindow(window.handle(), FALSE);
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    waiter.RunBlocking([] {});
    EXPECT_FALSE(IsWindowEnabled(window.handle()));
}

// A request to quit made during the call is not lost: it is made again afterwards.
TEST(Win32Waiter, AQuitDuringTheCallComesAfterIt) {
    const PlainWindow window;
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    const DWORD windowThread = GetCurrentThreadId();
    BOOL posted = FALSE;
    waiter.RunBlocking([&] {
        posted = PostThreadMessageW(windowThread, WM_QUIT, 7, 0);
        Sleep(50);
    });
    ASSERT_TRUE(posted);
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(Win32Waiter, WithoutAWindowTheCallRunsOnTheCallingThread) {
    Win32Waiter waiter;
    DWORD callThread = 0;
    waiter.RunBlocking([&] { callThread = GetCurrentThreadId(); });
    EXPECT_EQ(callThread, GetCurrentThreadId());
}

}  // namespace
}  // namespace brennik::win32
