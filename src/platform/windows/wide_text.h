#pragma once

#include <string>
#include <string_view>

namespace brennik::platform {

// Texts in memory are UTF-16, as are the Win32 "W" functions: only the character type
// differs (wchar_t is 16 bits wide on Windows).
std::wstring ToWide(std::u16string_view text);
std::u16string FromWide(std::wstring_view text);

}  // namespace brennik::platform
