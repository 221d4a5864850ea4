#include "warning_box.h"

#include "windows/wide_text.h"

namespace brennik::win32 {

void WarningBox::Warn(HWND window, const std::u16string& message) {
    const std::wstring text = ToWide(message);
    MessageBoxW(window, text.c_str(), L"Brennik", MB_OK | MB_ICONWARNING);
}

}  // namespace brennik::win32
