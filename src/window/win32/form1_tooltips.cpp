// Tooltips: one tooltip control for the window, with a tool for each slot button (its whole
// caption and its path, as the behaviour layer tells them) and for the controls the layout
// names, and one that shows the focused slot's to a keyboard user. Made once the window
// shows, so that they cost nothing before it does.
#include <windows.h>

#include <commctrl.h>

#include "panel/slot_notes.h"
#include "platform/windows/wide_text.h"
#include "window/win32/dpi.h"
#include "window/win32/form1.h"

namespace brennik::win32 {
namespace {

// Wide enough for a long path; a tooltip breaks its lines at "\n" only with a width set.
constexpr int kToolTipWidthAt96 = 640;

TTTOOLINFOW ToolOf(HWND window, HWND control, std::wstring& text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    return tool;
}

}  // namespace

void Form1::CreateToolTips() {
    // The common controls, which the tooltip control is one of, are loaded here, at their
    // first use: nothing else of the window needs them.
    INITCOMMONCONTROLSEX common{sizeof(common), ICC_TAB_CLASSES};
    InitCommonControlsEx(&common);
    toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (toolTips_ == nullptr) {
        return;
    }
    ScaleToolTips();
    keyboardToolTip_.Create(window_, ScaledPixels(kToolTipWidthAt96, dpi_));
    const auto controls = panel::Form1Controls();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const panel::ControlLayout& control = controls[i];
        const bool slot = control.kind == panel::ControlKind::SlotButton;
        std::wstring text = platform::ToWide(
            slot ? std::u16string_view(slotToolTips_.at(static_cast<std::size_t>(control.index)))
                 : panel::ControlToolTip(control));
        if (!slot && text.empty()) {
            continue;
        }
        TTTOOLINFOW tool = ToolOf(window_, controls_[i], text);
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Form1::ScaleToolTips() {
    if (toolTips_ != nullptr) {
        SendMessageW(toolTips_, TTM_SETMAXTIPWIDTH, 0, ScaledPixels(kToolTipWidthAt96, dpi_));
    }
    keyboardToolTip_.SetWidth(ScaledPixels(kToolTipWidthAt96, dpi_));
}

void Form1::UpdateSlotToolTip(int index) {
    if (toolTips_ == nullptr) {
        return;
    }
    std::wstring text = platform::ToWide(slotToolTips_.at(static_cast<std::size_t>(index)));
    TTTOOLINFOW tool = ToolOf(window_, Command1(index), text);
    SendMessageW(toolTips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    if (keyboardToolTip_.ShownFor() == Command1(index)) {
        ShowKeyboardToolTip(Command1(index));  // what the slot says now; none once emptied
    }
}

void Form1::ShowKeyboardToolTip(HWND control) {
    const auto position = PositionOf(control);
    if (window_ == nullptr || !position ||
        panel::Form1Controls()[*position].kind != panel::ControlKind::SlotButton) {
        return;
    }
    // One tooltip at a time, as under the pointer: the pointer's gives way.
    if (toolTips_ != nullptr) {
        SendMessageW(toolTips_, TTM_POP, 0, 0);
    }
    const auto index = static_cast<std::size_t>(panel::Form1Controls()[*position].index);
    keyboardToolTip_.Show(control, platform::ToWide(slotToolTips_.at(index)));
}

// The tooltip control sees the mouse over the controls through the message loop.
void Form1::RelayToToolTips(const MSG& message) {
    keyboardToolTip_.MouseMessage(message);
    if (toolTips_ != nullptr && message.message >= WM_MOUSEFIRST &&
        message.message <= WM_MOUSELAST) {
        MSG relayed = message;
        SendMessageW(toolTips_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
}

}  // namespace brennik::win32
