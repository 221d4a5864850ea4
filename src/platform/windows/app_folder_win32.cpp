#include <windows.h>

#include <string>

#include "platform/app_folder.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {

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
    return FromWide(name);
}

char16_t PathSeparator() {
    return u'\\';
}

}  // namespace brennik::platform
