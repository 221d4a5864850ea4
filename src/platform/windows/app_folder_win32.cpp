#include <windows.h>

#include <string>

#include "app_folder.h"
#include "wide_text.h"

namespace brennik {

namespace {

// The full name of the running program's file, however long it is.
std::wstring ModuleFileName() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(name.size());
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            name.resize(length);
            return name;
        }
        // Truncated: the buffer was too small.
        name.resize(name.size() * 2);
    }
}

}  // namespace

std::u16string ApplicationFolder() {
    std::wstring name = ModuleFileName();
    const std::size_t separator = name.find_last_of(L"\\/");
    name.resize(separator == std::wstring::npos ? 0 : separator);
    return win32::FromWide(name);
}

char16_t PathSeparator() {
    return u'\\';
}

}  // namespace brennik
