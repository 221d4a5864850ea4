// The Win32 window's waiter: during a call that blocks the thread the window takes no
// input, and what arrived meanwhile is dropped, not carried out afterwards.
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

bool Queued(HWND window, UINT first, UINT last) {
    MSG message;
    return PeekMessageW(&message, window, first, last, PM_NOREMOVE) != 0;
}

TEST(Win32Waiter, ABlockingCallKeepsTheWindowFromInputAndDropsWhatArrivedMeanwhile) {
    const PlainWindow window;
    ASSERT_NE(window.handle(), nullptr);
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    {
        const platform::BlockingCall call(waiter);
        EXPECT_FALSE(IsWindowEnabled(window.handle()));
        PostMessageW(window.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageW(window.handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        PostMessageW(window.handle(), WM_KEYDOWN, VK_SPACE, 0);
        PostMessageW(window.handle(), WM_APP, 0, 0);
    }
    EXPECT_TRUE(IsWindowEnabled(window.handle()));
    EXPECT_FALSE(Queued(window.handle(), WM_MOUSEFIRST, WM_MOUSELAST));
    EXPECT_FALSE(Queued(window.handle(), WM_KEYFIRST, WM_KEYLAST));
    EXPECT_TRUE(Queued(window.handle(), WM_APP, WM_APP)) << "only input is dropped";
}

// While the call blocks, the pointer is the busy one (arrow and hourglass); afterwards it is
// what it was.
TEST(Win32Waiter, ABlockingCallShowsTheBusyPointer) {
    const PlainWindow window;
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    const HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    SetCursor(arrow);
    {
        const platform::BlockingCall call(waiter);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32650)));  // IDC_APPSTARTING
    }
    EXPECT_EQ(GetCursor(), arrow);
}

TEST(Win32Waiter, AWindowDisabledBeforeTheCallStaysDisabled) {
    const PlainWindow window;
    EnableWindow(window.handle(), FALSE);
    Win32Waiter waiter;
    waiter.SetWindow(window.handle());
    { const platform::BlockingCall call(waiter); }
    EXPECT_FALSE(IsWindowEnabled(window.handle()));
}

TEST(Win32Waiter, WithoutAWindowABlockingCallChangesNothing) {
    Win32Waiter waiter;
    const platform::BlockingCall call(waiter);
    SUCCEED();
}

}  // namespace
}  // namespace brennik::win32
