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
    // Two separators and a server's name; "\\\\.\\" names a device, not a file.
    if (path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2])) {
        return !(path[2] == u'.' && (path.size() == 3 || IsSeparator(path[3])));
    }
    return false;
}

std::optional<Status> MissingRunTarget(std::u16string_view origin, std::u16string_view member,
                                       const std::vector<Value>& arguments) {
    if (!SameName(origin, kShellProgId) || !SameName(member, u"Run") || arguments.empty()) {
        return std::nullopt;
    }
    const auto* path = std::get_if<std::u16string>(&arguments.front());
    if (path == nullptr || !NamesADriveOrShare(*path)) {
        return std::nullopt;
    }
    if (GetFileAttributesW(ToWide(*path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    const DWORD code = GetLastError();
    if (!IsNotThere(code)) {
        return std::nullopt;  // there, but not to be looked at: the shell tells
    }
    return Status::Failure(ErrorKind::NotFound, DescribeWin32Error(code));
}

}  // namespace brennik::platform
