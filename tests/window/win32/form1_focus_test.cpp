// The focused control survives what takes the focus from the window: a wait that disables it
// (the script shell's Run), a message box, another window in front; and it shows that it has
// the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "client_capture.h"
#include "started_panel.h"
#include "window/win32/win32_waiter.h"

namespace {

using brennik::test::ClientCapture;
using brennik::test::ClientRectOf;
using brennik::test::StartedPanel;

// Which control of the panel is to have the focus in a case.
enum class Focused { Slot20, Check1, Command2 };

HWND ControlOf(brennik::win32::Form1& form, Focused focused) {
    switch (focused) {
        case Focused::Slot20:
            return form.Command1(20);
        case Focused::Check1:
            return form.Check1();
        case Focused::Command2:
            return form.Command2();
    }
    return nullptr;
}

std::string NameOf(Focused focused) {
    switch (focused) {
        case Focused::Slot20:
            return "Slot20";
        case Focused::Check1:
            return "Check1";
        case Focused::Command2:
            return "Command2";
    }
    return "";
}

// A plain window of this thread in front of the panel, as a program's window or a message box.
class WindowInFront {
public:
    WindowInFront()
        : handle_(CreateWindowExW(0, L"STATIC", L"in front",
                                  WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 120, 60, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {
        SetForegroundWindow(handle_);
        SetFocus(handle_);
    }
    WindowInFront(const WindowInFront&) = delete;
    WindowInFront& operator=(const WindowInFront&) = delete;
    ~WindowInFront() { DestroyWindow(handle_); }

private:
    HWND handle_;
};

// Which control has the focus, and whether a window in front came and went during the wait
// (a program's window that closed before the wait's end).
struct WaitCase {
    Focused focused;
    bool windowInFront;
};

class FocusAfterAWait : public ::testing::TestWithParam<WaitCase> {};

// The waiter disables the window, which on Windows takes the focus away (Wine leaves it on
// the control); enabled again, the window is the active one and gives the focus back to the
// control that had it.
TEST_P(FocusAfterAWait, IsBackOnTheControlThatHadIt) {
    StartedPanel panel;
    auto& form = panel.form();
    const HWND control = ControlOf(form, GetParam().focused);
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);
    brennik::win32::Win32Waiter waiter;
    waiter.SetWindow(form.Window());
    waiter.RunBlocking([] {
        if (GetParam().windowInFront) {
            // Another thread's window, as a program's that came and went during the wait.
            const WindowInFront box;
            Sleep(20);
        }
    });
    panel.Pump();
    EXPECT_EQ(GetActiveWindow(), form.Window());
    EXPECT_EQ(GetFocus(), control);
}

INSTANTIATE_TEST_SUITE_P(
    Form1Focus, FocusAfterAWait,
    ::testing::Values(WaitCase{Focused::Slot20, false}, WaitCase{Focused::Check1, false},
                      WaitCase{Focused::Command2, false}, WaitCase{Focused::Slot20, true},
                      WaitCase{Focused::Check1, true}, WaitCase{Focused::Command2, true}),
    [](const auto& row) {
        return NameOf(row.param.focused) + (row.param.windowInFront ? "WithAWindowInFront" : "");
    });

class FocusAfterADeactivation : public ::testing::TestWithParam<Focused> {};

// Deactivated by another window and activated again, without any wait.
TEST_P(FocusAfterADeactivation, IsBackOnTheControlThatHadIt) {
    StartedPanel panel;
    auto& form = panel.form();
    const HWND control = ControlOf(form, GetParam());
    SetFocus(control);
    {
        const WindowInFront other;
        panel.Pump();
        EXPECT_NE(GetFocus(), control);
    }
    SetForegroundWindow(form.Window());
    panel.Pump();
    EXPECT_EQ(GetFocus(), control);
}

INSTANTIATE_TEST_SUITE_P(Form1Focus, FocusAfterADeactivation,
                         ::testing::Values(Focused::Slot20, Focused::Check1, Focused::Command2),
                         [](const auto& row) { return NameOf(row.param); });

// Whether any pixel of area differs between two captures of the window.
bool Differs(const ClientCapture& one, const ClientCapture& other, const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (one.At(x, y) != other.At(x, y)) {
                return true;
            }
        }
    }
    return false;
}

struct MarkCase {
    const char* name;
    // The control reached with Tab from the one before it in the tab order.
    HWND (*before)(brennik::win32::Form1&);
    HWND (*control)(brennik::win32::Form1&);
};

class FocusMark : public ::testing::TestWithParam<MarkCase> {};

// Reached with the keyboard, every control that takes the focus shows a mark that it has it,
// and loses the mark with the focus. The marks start hidden, as Windows hides them from a
// user of the mouse, and show once the keyboard is used.
TEST_P(FocusMark, ShowsOnTheControlReachedWithTab) {
    StartedPanel panel;
    auto& form = panel.form();
    SendMessageW(form.Window(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    SetFocus(GetParam().before(form));
    panel.Pump();
    panel.PressKey(VK_TAB);
    const HWND control = GetParam().control(form);
    ASSERT_EQ(GetFocus(), control);
    const ClientCapture focused(form.Window());
    panel.PressKey(VK_TAB);
    ASSERT_NE(GetFocus(), control);
    const ClientCapture unfocused(form.Window());
    EXPECT_TRUE(Differs(focused, unfocused, ClientRectOf(control)));
}

INSTANTIATE_TEST_SUITE_P(
    Form1Focus, FocusMark,
    ::testing::Values(MarkCase{"Slot5", [](brennik::win32::Form1& f) { return f.Command1(4); },
                               [](brennik::win32::Form1& f) { return f.Command1(5); }},
                      MarkCase{"Command2", [](brennik::win32::Form1& f) { return f.Command1(39); },
                               [](brennik::win32::Form1& f) { return f.Command2(); }},
                      MarkCase{"Command3", [](brennik::win32::Form1& f) { return f.Command2(); },
                               [](brennik::win32::Form1& f) { return f.Command3(); }},
                      MarkCase{"Check1", [](brennik::win32::Form1& f) { return f.Command3(); },
                               [](brennik::win32::Form1& f) { return f.Check1(); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
