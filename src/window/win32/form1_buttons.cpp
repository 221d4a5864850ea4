// The buttons: slot drags on the slot buttons, clicks on Command2 and Command3, the focus
// mark of the stay-open box.
#include <windows.h>

#include <windowsx.h>

#include "window/win32/form1.h"
#include "window/win32/win32_waiter.h"

namespace brennik::win32 {

// The panel's procedure comes before the button class's own: the window procedure is
// replaced, and the form is found through the button's parent, the panel's window. Both are
// read back without asking Windows for anything (a subclass of the common controls keeps
// its data in a window property, which Wine looks up from its server on every message).
void Form1::SubclassButton(std::size_t position) {
    buttonClassProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        controls_[position], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProcedure)));
}

LRESULT CALLBACK Form1::ButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* const form = FormOf(GetParent(button));
    if (const auto position = form->PositionOf(button)) {
        if (const auto handled = form->ButtonMessage(*position, button, message, wParam, lParam)) {
            return *handled;
        }
    }
    return form->ButtonClassMessage(button, message, wParam, lParam);
}

LRESULT Form1::ButtonClassMessage(HWND button, UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(buttonClassProcedure_, button, message, wParam, lParam);
}

std::optional<LRESULT> Form1::ButtonMessage(std::size_t position, HWND button, UINT message,
                                            WPARAM wParam, LPARAM lParam) {
    const panel::ControlLayout& control = panel::Form1Controls()[position];
    // What reaches a control during a wait without passing the queue (an assistive
    // technology's press sends the mouse's messages) is dropped like the queued input.
    if (Win32Waiter::Waiting(window_) && Win32Waiter::IsInput(message)) {
        return 0;
    }
    if (control.dragsItself) {
        const auto index = static_cast<std::int16_t>(control.index);
        if (const auto keyed = SlotKeyMessage(index, button, message, wParam, lParam)) {
            return keyed;
        }
        return SlotButtonMessage(index, button, message, lParam);
    }
    if (control.kind == panel::ControlKind::CheckBox) {
        return CheckBoxMessage(button, message, wParam, lParam);
    }
    // An owner-drawn button takes the second press of a double click as a double click,
    // not as a click: here every press is a press, so two quick clicks are two clicks.
    if (message == WM_LBUTTONDBLCLK) {
        return ButtonClassMessage(button, WM_LBUTTONDOWN, wParam, lParam);
    }
    return std::nullopt;
}

// The check box frames its caption as its focus mark, and the caption lies outside its width:
// the panel frames the box instead, once the button class has painted it, while the box has
// the focus and the marks are not hidden (Windows hides them until the keyboard is used).
std::optional<LRESULT> Form1::CheckBoxMessage(HWND box, UINT message, WPARAM wParam,
                                              LPARAM lParam) const {
    switch (message) {
        case WM_PAINT: {
            const LRESULT painted = ButtonClassMessage(box, message, wParam, lParam);
            const auto uiState = SendMessageW(box, WM_QUERYUISTATE, 0, 0);
            if (GetFocus() == box && (uiState & UISF_HIDEFOCUS) == 0) {
                RECT frame{};
                GetClientRect(box, &frame);
                const HDC dc = GetDC(box);
                DrawFocusRect(dc, &frame);
                ReleaseDC(box, dc);
            }
            return painted;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE: {
            // Painted whole again, so that the mark is drawn once or not at all.
            const LRESULT handled = ButtonClassMessage(box, message, wParam, lParam);
            InvalidateRect(box, nullptr, TRUE);
            return handled;
        }
        default:
            return std::nullopt;
    }
}

// A press on a slot button starts a drag of it at once (it never shows pressed, and the
// mouse raises no click); the release goes to the control under the pointer. The keyboard's
// context menu shows the slot's tooltip, which goes with the focus.
std::optional<LRESULT> Form1::SlotButtonMessage(std::int16_t index, HWND button, UINT message,
                                                LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (!dragSource_) {
                SetFocus(button);
                dragSource_ = index;
                SetCapture(button);
                SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
            }
            return 0;
        case WM_MOUSEMOVE:
            // Nothing reacts while a drag passes over the controls.
            return dragSource_ ? std::optional<LRESULT>(0) : std::nullopt;
        case WM_LBUTTONUP: {
            if (!dragSource_ || *dragSource_ != index) {
                return 0;
            }
            const std::int16_t source = *dragSource_;
            dragSource_.reset();
            ReleaseCapture();
            // The drag's pointer goes with it, not at the next move of the mouse.
            SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            MapWindowPoints(button, window_, &point, 1);
            behaviour_.SlotDragReleased(source, ReleaseTargetAt(point), PressNow(false));
            return 0;
        }
        case WM_CAPTURECHANGED:
            // The capture was taken away (another window, a key): the drag is dropped.
            dragSource_.reset();
            return 0;
        case WM_CONTEXTMENU:
            // From the keyboard (the menu key, Shift+F10) it comes without a point.
            if (GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1) {
                ShowKeyboardToolTip(button);
                return 0;
            }
            return std::nullopt;
        case WM_KILLFOCUS:
            keyboardToolTip_.Hide();
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The control under point (the window's client coordinates) that a release lands on: a
// slot button, the discard area, or anything else.
panel::ReleaseTarget Form1::ReleaseTargetAt(POINT point) const {
    RECT client{};
    GetClientRect(window_, &client);
    if (!PtInRect(&client, point)) {
        return panel::ReleaseTarget::Elsewhere();
    }
    const HWND child = ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE);
    const auto position = PositionOf(child);
    if (!position) {
        return panel::ReleaseTarget::Elsewhere();
    }
    const panel::ControlLayout& control = panel::Form1Controls()[*position];
    switch (control.name) {
        case panel::ControlName::Command1:
            return panel::ReleaseTarget::Slot(static_cast<std::int16_t>(control.index));
        case panel::ControlName::Label1:
            return panel::ReleaseTarget::DiscardArea();
        default:
            return panel::ReleaseTarget::Elsewhere();
    }
}

// Clicks of Command2 and Command3, and Space on a slot button: its mouse raises no click.
void Form1::Clicked(std::size_t position) {
    const panel::ControlLayout& control = panel::Form1Controls()[position];
    switch (control.name) {
        case panel::ControlName::Command1:
            SlotKeyed(static_cast<std::int16_t>(control.index), panel::SlotKey::Press,
                      PressNow(false));
            return;
        case panel::ControlName::Command2:
            behaviour_.Command2_Click();
            return;
        case panel::ControlName::Command3:
            behaviour_.Command3_Click();
            return;
        default:
            return;
    }
}

}  // namespace brennik::win32
