#include "platform/windows/shell_run.h"

#include <windows.h>

#include <variant>

#include "platform/component_ids.h"
#include "platform/text/ascii_text.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {
namespace {

// Programmatic identifiers and member names compare without regard to case.
bool SameName(std::u16string_view a, std::u16string_view b) {
    return SameNameIgnoringCase(a, b);
}

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The codes that say the file, a folder on its way, the drive or the share is not there.
bool IsNotThere(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return true;
        default:
            return false;
    }
}

// The code that says a file or folder on a drive or a share is not there; ERROR_SUCCESS when it
// is there or cannot be looked at (then the shell tells what it finds).
DWORD MissingFileCode(std::u16string_view path) {
    if (GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return ERROR_SUCCESS;
    }
    const DWORD code = GetLastError();
    return IsNotThere(code) ? code : ERROR_SUCCESS;
}

bool HasAppPath(HKEY root, const std::wstring& name) {
    HKEY key = nullptr;
    const std::wstring path = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + name;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// A bare program name or a relative path: ERROR_FILE_NOT_FOUND when neither the system's
// search (the program's folder, the current folder, the system folders, PATH; ".exe" added
// to a name without one) nor the registered program paths know it, else ERROR_SUCCESS.
DWORD UnfoundNameCode(std::u16string_view name) {
    const std::wstring wide = ToWide(name);
    if (SearchPathW(nullptr, wide.c_str(), L".exe", 0, nullptr, nullptr) != 0) {
        return ERROR_SUCCESS;
    }
    const bool hasExtension = wide.find(L'.') != std::wstring::npos;
    const std::wstring registered = hasExtension ? wide : wide + L".exe";
    if (HasAppPath(HKEY_CURRENT_USER, registered) || HasAppPath(HKEY_LOCAL_MACHINE, registered)) {
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

}  // namespace

std::u16string ShellRunCommand(std::u16string_view path) {
    return u"\"" + std::u16string(path) + u"\"";
}

bool WaitsForProgram(std::u16string_view origin, std::u16string_view member,
                     const std::vector<Value>& arguments) {
    if (!SameName(origin, u"WScript.Shell") || !SameName(member, u"Run") || arguments.size() < 3) {
        return false;
    }
    const bool* wait = std::get_if<bool>(&arguments[2]);
    return wait != nullptr && *wait;
}

std::vector<Value> ArgumentsFor(std::u16string_view origin, std::u16string_view member,
                                std::vector<Value> arguments) {
    if (!SameName(origin, kShellProgId) || !SameName(member, u"Run") || arguments.empty()) {
        return arguments;
    }
    if (auto* path = std::get_if<std::u16string>(&arguments.front())) {
        *path = ShellRunCommand(*path);
    }
    return arguments;
}

bool NamesADriveOrShare(std::u16string_view path) {
    if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == u':' && IsSeparator(path[2])) {
        return true;
    }
    // Two separators and a server's name; \\.\ names a device, not a file.
    if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2])) {
        return !(path[2] == u'.' && (path.size() == 3 || IsSeparator(path[3])));
    }
    return false;
}

bool IsAddress(std::u16string_view text) {
    // A scheme of two or more characters before the colon: "C:" is a drive, not a scheme.
    const std::size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos || colon < 2 || !IsAsciiLetter(text[0])) {
        return false;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const char16_t c = text[i];
        if (!IsAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.') {
            return false;
        }
    }
    return true;
}

std::optional<Status> MissingRunTarget(std::u16string_view origin, std::u16string_view member,
                                       const std::vector<Value>& arguments) {
    if (!SameName(origin, kShellProgId) || !SameName(member, u"Run") || arguments.empty()) {
        return std::nullopt;
    }
    const auto* path = std::get_if<std::u16string>(&arguments.front());
    if (path == nullptr || path->empty() || IsAddress(*path)) {
        return std::nullopt;
    }
    const DWORD code = NamesADriveOrShare(*path) ? MissingFileCode(*path) : UnfoundNameCode(*path);
    if (code == ERROR_SUCCESS) {
        return std::nullopt;
    }
    return Status::Failure(ErrorKind::NotFound, DescribeWin32Error(code));
}

}  // namespace brennik::platform
