// The tooltip a keyboard user sees: a tracking tool, shown at a point the window chooses
// rather than under the pointer, and taken away by the window rather than by a timer.
#include "window/win32/keyboard_tool_tip.h"

#include <commctrl.h>

#include <string>

namespace brennik::win32 {
namespace {

// The tooltip's one tool, placed where the window says.
TTTOOLINFOW ToolOf(HWND owner, wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.lpszText = text;
    return tool;
}

// Where the tooltip's text goes so that its frame stands right below control, at its left.
POINT BelowOf(HWND control, HWND tip) {
    RECT frame{};
    GetWindowRect(control, &frame);
    RECT border{};
    AdjustWindowRectEx(&border, static_cast<DWORD>(GetWindowLongPtrW(tip, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(tip, GWL_EXSTYLE)));
    return {frame.left - border.left, frame.bottom - border.top};
}

}  // namespace

void KeyboardToolTip::Create(HWND owner, int width) {
    owner_ = owner;
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    if (tip_ == nullptr) {
        return;
    }
    wchar_t none[] = L"";
    TTTOOLINFOW tool = ToolOf(owner_, none);
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SetWidth(width);
}

void KeyboardToolTip::Forget() {
    tip_ = nullptr;
    owner_ = nullptr;
    shownFor_ = nullptr;
}

void KeyboardToolTip::SetWidth(int width) const {
    if (tip_ != nullptr) {
        SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, width);
    }
}

void KeyboardToolTip::Show(HWND control, std::wstring_view text) {
    Hide();
    if (tip_ == nullptr || text.empty()) {
        return;
    }
    std::wstring shown(text);
    TTTOOLINFOW tool = ToolOf(owner_, shown.data());
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    const POINT at = BelowOf(control, tip_);
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    shownFor_ = control;
    GetCursorPos(&pointerAtShow_);
}

void KeyboardToolTip::Hide() {
    if (shownFor_ == nullptr) {
        return;
    }
    TTTOOLINFOW tool = ToolOf(owner_, nullptr);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    shownFor_ = nullptr;
}

void KeyboardToolTip::MouseMessage(const MSG& message) {
    if (shownFor_ == nullptr || message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST) {
        return;
    }
    // Windows also sends a move when a window appears under a pointer that stays.
    const bool stayed = message.message == WM_MOUSEMOVE && message.pt.x == pointerAtShow_.x &&
                        message.pt.y == pointerAtShow_.y;
    if (!stayed) {
        Hide();
    }
}

}  // namespace brennik::win32
