#include "started_panel.h"

#include <cstdlib>
#include <stdexcept>

#include "store/settings_location.h"
#include "store/slots.h"

namespace brennik::test {

void RecordedMessages::Warn(HWND /*window*/, const std::u16string& message) {
    messages.push_back(message);
}

int RecordedMessages::Ask(HWND window, const panel::Question& question) {
    askedOver.push_back(window);
    questions.push_back(question);
    return answers.Next(question.defaultChoice);
}

void RecordedTexts::SetName(HWND control, std::u16string_view name) {
    names[control] = name;
}

void RecordedTexts::SetDescription(HWND control, std::u16string_view description) {
    descriptions[control] = description;
}

StartedPanel::StartedPanel(const SlotRecords& records)
    : settingsPath_(SettingsPathIn(folder_.text())) {
    WriteBytes(settingsPath_, SettingsBytes(records));
    form_ = std::make_unique<win32::Form1>(table_, client_, messages_, accessible_, settingsPath_);
    if (!form_->Start()) {
        throw std::runtime_error("the window could not be made");
    }
    Pump();
}

StartedPanel::~StartedPanel() {
    form_.reset();
    Pump();
}

std::string StartedPanel::FileBytes() const {
    return ReadBytes(settingsPath_);
}

void StartedPanel::SetReadOnly(bool readOnly) const {
    const std::wstring path(settingsPath_.begin(), settingsPath_.end());
    SetFileAttributesW(path.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

void StartedPanel::Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            continue;  // a window that has gone ends the loop of a program, not of a test
        }
        if (!form_ || !form_->TranslateDialogKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void StartedPanel::Send(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG queued{};
    queued.hwnd = target;
    queued.message = message;
    queued.wParam = wParam;
    queued.lParam = lParam;
    GetCursorPos(&queued.pt);
    form_->RelayToToolTips(queued);
    if (!form_->TranslateDialogKey(queued)) {
        TranslateMessage(&queued);
        DispatchMessageW(&queued);
    }
    Pump();
}

void StartedPanel::PressKey(WPARAM key) {
    Send(GetFocus(), WM_KEYDOWN, key, 1);
    Send(GetFocus(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

void StartedPanel::PressSystemKey(WPARAM key) {
    Send(GetFocus(), WM_SYSKEYDOWN, key, 1);
    Send(GetFocus(), WM_SYSKEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

void StartedPanel::Drag(POINT press, POINT release) {
    const HWND window = form_->Window();
    const HWND pressed = ChildWindowFromPointEx(window, press, CWP_SKIPINVISIBLE);
    MapWindowPoints(window, pressed, &press, 1);
    MapWindowPoints(window, pressed, &release, 1);
    const auto at = [](POINT point) {
        return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    };
    Send(pressed, WM_LBUTTONDOWN, MK_LBUTTON, at(press));
    // The release goes where the press went while that control holds the capture.
    const HWND captured = GetCapture();
    Send(captured != nullptr ? captured : pressed, WM_LBUTTONUP, 0, at(release));
}

KeyHeld::KeyHeld(BYTE key) {
    GetKeyboardState(saved_);
    BYTE held[256];
    GetKeyboardState(held);
    held[key] = 0x80;
    SetKeyboardState(held);
}

KeyHeld::~KeyHeld() {
    SetKeyboardState(saved_);
}

int ExpectedDpi() {
    const char* dpi = std::getenv("BRENNIK_TEST_DPI");
    return dpi != nullptr ? std::atoi(dpi) : 96;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

RECT ClientRectOf(HWND control) {
    RECT area{};
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

POINT CentreOf(const RECT& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

}  // namespace brennik::test
