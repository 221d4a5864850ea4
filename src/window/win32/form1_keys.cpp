// The keyboard on the slot buttons: Space or Return opens a slot as a click does, an arrow
// moves the focus to the neighbouring slot; in edit mode Ctrl with an arrow swaps the slot
// with that neighbour, Delete empties it and Ctrl+V registers a file copied in Explorer.
#include <windows.h>

#include <ole2.h>

#include "window/win32/form1.h"
#include "window/win32/hdrop_data.h"

namespace brennik::win32 {
namespace {

bool ControlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

// The direction of an arrow key, as the swap it asks for with Ctrl held.
std::optional<panel::SlotKey> ArrowOf(WPARAM key) {
    switch (key) {
        case VK_LEFT:
            return panel::SlotKey::SwapLeft;
        case VK_RIGHT:
            return panel::SlotKey::SwapRight;
        case VK_UP:
            return panel::SlotKey::SwapUp;
        case VK_DOWN:
            return panel::SlotKey::SwapDown;
        default:
            return std::nullopt;
    }
}

// What a key pressed on a slot button asks of the behaviour layer; none for the keys the
// button or the window take (Space, Tab, the plain arrows).
std::optional<panel::SlotKey> SlotKeyFor(WPARAM key) {
    switch (key) {
        case VK_RETURN:
            return panel::SlotKey::Press;
        case VK_DELETE:
            return panel::SlotKey::Clear;
        default:
            return ControlHeld() ? ArrowOf(key) : std::nullopt;
    }
}

bool IsPaste(WPARAM key) {
    return key == 'V' && ControlHeld();
}

}  // namespace

std::optional<LRESULT> Form1::SlotKeyMessage(std::int16_t index, HWND button, UINT message,
                                             WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        // The dialog keys would take Return and the arrows: the slot asks for those it uses.
        const auto* queued = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = ButtonClassMessage(button, message, wParam, lParam);
        if (queued != nullptr && queued->message == WM_KEYDOWN &&
            (SlotKeyFor(queued->wParam) || ArrowOf(queued->wParam))) {
            return code | DLGC_WANTMESSAGE;
        }
        return code;
    }
    if (message != WM_KEYDOWN) {
        return std::nullopt;
    }
    if (const auto key = SlotKeyFor(wParam)) {
        SlotKeyed(index, *key);
        return 0;
    }
    if (const auto arrow = ArrowOf(wParam)) {
        // A plain arrow moves the focus to the neighbouring slot button in the grid.
        if (const auto neighbour = panel::Neighbour(index, *arrow)) {
            SetFocus(Command1(*neighbour));
        }
        return 0;
    }
    if (IsPaste(wParam)) {
        Pasted(index);
        return 0;
    }
    return std::nullopt;
}

void Form1::SlotKeyed(std::int16_t index, panel::SlotKey key) {
    const std::int16_t focus = behaviour_.Command1_KeyDown(index, key);
    if (window_ != nullptr && focus != index) {
        SetFocus(Command1(focus));
    }
}

void Form1::Pasted(std::int16_t index) {
    IDataObject* clipboard = nullptr;
    if (OleGetClipboard(&clipboard) != S_OK || clipboard == nullptr) {
        return;
    }
    behaviour_.Command1_Paste(index, HdropData(*clipboard));
    clipboard->Release();
}

}  // namespace brennik::win32
