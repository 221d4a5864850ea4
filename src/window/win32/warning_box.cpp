/*
 * Puts messages and questions to the user in modal boxes, each call returning only once the box is
 * closed.
 */
#include "window/win32/warning_box.h"

#include "platform/windows/wide_text.h"
#include "window/win32/question_box.h"

namespace brennik::win32 {

void WarningBox::Warn(HWND window, const std::u16string& message) {
    // Kept in a local so that the buffer outlives the modal call below.
    const std::wstring text = platform::ToWide(message);
    MessageBoxW(window, text.c_str(), L"Brennik", MB_OK | MB_ICONWARNING);
}

int WarningBox::Ask(HWND window, const panel::Question& question) {
    return AskInTaskDialog(window, question);
}

}  // namespace brennik::win32
