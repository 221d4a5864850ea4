// Writes the application folder, as the platform layer reports it, in UTF-16 to the
// file named by its one argument.
#include <windows.h>

#include <string>

#include "platform/app_folder.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::u16string folder = brennik::platform::ApplicationFolder();
    HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 3;
    }
    const auto size = static_cast<DWORD>(folder.size() * sizeof(char16_t));
    DWORD written = 0;
    const bool ok = WriteFile(file, folder.data(), size, &written, nullptr) != 0 && written == size;
    CloseHandle(file);
    return ok ? 0 : 4;
}
