// The keyboard on the slot buttons, told to the behaviour layer: Space or Return opens a slot
// as a click does, an arrow moves the focus to the neighbouring slot; in edit mode Ctrl with
// an arrow swaps the slot with that neighbour, Delete empties it and Ctrl+V registers a file
// copied in Explorer. The keys that ask for a context menu show the slot's tooltip.
#include <windows.h>

#include <ole2.h>

#include "window/win32/form1.h"
#include "window/win32/hdrop_data.h"

namespace brennik::win32 {
namespace {

bool Held(int key) {
    return GetKeyState(key) < 0;
}

bool ControlHeld() {
    return Held(VK_CONTROL);
}

// An arrow key, by the behaviour layer's rule for the modifiers held; none for any other key.
std::optional<panel::SlotKey> ArrowOf(WPARAM key) {
    panel::Arrow arrow = panel::Arrow::Left;
    switch (key) {
        case VK_LEFT:
            arrow = panel::Arrow::Left;
            break;
        case VK_RIGHT:
            arrow = panel::Arrow::Right;
            break;
        case VK_UP:
            arrow = panel::Arrow::Up;
            break;
        case VK_DOWN:
            arrow = panel::Arrow::Down;
            break;
        default:
            return std::nullopt;
    }
    return panel::ArrowSlotKey(
        arrow, {ControlHeld(), Held(VK_SHIFT), Held(VK_MENU) || Held(VK_LWIN) || Held(VK_RWIN)});
}

// What a key pressed on a slot button asks of the behaviour layer; none for the keys the
// button or the window take (Space, Tab).
std::optional<panel::SlotKey> SlotKeyFor(WPARAM key) {
    switch (key) {
        case VK_RETURN:
            return panel::SlotKey::Press;
        case VK_DELETE:
            return panel::SlotKey::Clear;
        default:
            return ArrowOf(key);
    }
}

bool IsPaste(WPARAM key) {
    return key == 'V' && ControlHeld();
}

// The keys that ask for a context menu: the menu key, Shift+F10 (a system key).
bool AsksForAContextMenu(UINT message, WPARAM key) {
    return (message == WM_KEYDOWN && key == VK_APPS) ||
           ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && key == VK_F10 &&
            GetKeyState(VK_SHIFT) < 0);
}

}  // namespace

std::optional<LRESULT> Form1::SlotKeyMessage(std::int16_t index, HWND button, UINT message,
                                             WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        // The dialog keys would take Return and the arrows: the slot asks for those it uses.
        const auto* queued = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = ButtonClassMessage(button, message, wParam, lParam);
        if (queued != nullptr && queued->message == WM_KEYDOWN && SlotKeyFor(queued->wParam)) {
            return code | DLGC_WANTMESSAGE;
        }
        return code;
    }
    if (AsksForAContextMenu(message, wParam)) {
        // Taken here, not left to the context menu the system would make of it (Wine's
        // default procedure makes none of the menu key, and goes on from F10 to the menu
        // bar's keyboard mode).
        ShowKeyboardToolTip(button);
        return 0;
    }
    if (message != WM_KEYDOWN) {
        return std::nullopt;
    }
    if (const auto key = SlotKeyFor(wParam)) {
        // Bit 30: the key was already down, this is its repeat.
        SlotKeyed(index, *key, PressNow((lParam & (LPARAM{1} << 30)) != 0));
        return 0;
    }
    if (IsPaste(wParam)) {
        Pasted(index);
        return 0;
    }
    return std::nullopt;
}

// The message being handled as a press: its time and the system's double-click time.
panel::Press Form1::PressNow(bool repeated) {
    return {repeated, static_cast<std::uint32_t>(GetMessageTime()), GetDoubleClickTime()};
}

void Form1::SlotKeyed(std::int16_t index, panel::SlotKey key, const panel::Press& press) {
    const std::int16_t focus = behaviour_.Command1_KeyDown(index, key, press);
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
