// What the behaviour layer shows on the window.
#include "platform/windows/wide_text.h"
#include "window/win32/form1.h"
#include "window/win32/message_sink.h"

namespace brennik::win32 {
namespace {

void SetTextOf(HWND control, const std::u16string& text) {
    SetWindowTextW(control, platform::ToWide(text).c_str());
}

}  // namespace

// Once the window has gone (closed from its frame) nothing shows any more.
void Form1::SetCommand1Caption(int index, const std::u16string& caption) {
    if (const HWND button = Command1(index)) {
        SetTextOf(button, caption);
    }
}

void Form1::SetCommand1Description(int index, const std::u16string& description) {
    slotDescriptions_.at(static_cast<std::size_t>(index)) = description;
    const HWND button = Command1(index);
    if (described_ && button != nullptr) {
        accessible_.SetDescription(button, description);
    }
}

void Form1::SetCommand1ToolTip(int index, const std::u16string& toolTip) {
    slotToolTips_.at(static_cast<std::size_t>(index)) = toolTip;
    UpdateSlotToolTip(index);
}

void Form1::SetLabel1Caption(const std::u16string& caption) {
    SetTextOf(Label1(), caption);
}

// The owner-drawn button has no checked state of its own: its caption (登録) tells the mode.
void Form1::SetCommand2Checked(bool) {}

void Form1::SetCommand2Caption(const std::u16string& caption) {
    SetTextOf(Command2(), caption);
}

void Form1::SetCommand2FontSize(double points) {
    const std::size_t position = PositionOf(panel::ControlName::Command2);
    points_[position] = points;
    const panel::Font family =
        panel::Form1Controls()[position].font.value_or(panel::Form1Layout().font);
    SendMessageW(Command2(), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(family, points)),
                 TRUE);
}

void Form1::SetCommand2Background(panel::Colour colour) {
    backgrounds_[PositionOf(panel::ControlName::Command2)] = colour;
    InvalidateRect(Command2(), nullptr, TRUE);
}

std::int16_t Form1::Check1Value() const {
    return SendMessageW(Check1(), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

// At once: the window and its controls go, and the message loop ends.
void Form1::EndProgram() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Form1::ShowMessage(const std::u16string& message) {
    messages_.Warn(window_, message);
}

int Form1::Ask(const panel::Question& question) {
    return messages_.Ask(window_, question);
}

}  // namespace brennik::win32
