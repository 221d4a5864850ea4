#include "platform/windows/target_look.h"

#include <windows.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/missing_target.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {
namespace {

constexpr std::chrono::milliseconds kLookTime{1000};

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool OnADrive(std::u16string_view path) {
    return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == u':' && IsSeparator(path[2]);
}

// The codes that say a share or its server is not there. Wine answers ERROR_BAD_DEV_TYPE for
// a share it cannot reach.
bool ShareNotThere(DWORD code) {
    switch (code) {
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_BAD_DEV_TYPE:
        case ERROR_NETNAME_DELETED:
        case ERROR_REM_NOT_LIST:
        case ERROR_NO_NET_OR_BAD_PATH:
        case ERROR_NO_NETWORK:
            return true;
        default:
            return false;
    }
}

bool FileNotThere(DWORD code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
           code == ERROR_INVALID_DRIVE;
}

// The code of a failed look at the attributes of name; ERROR_SUCCESS when it is there.
DWORD AttributesCode(const std::wstring& name) {
    return GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES ? ERROR_SUCCESS
                                                                       : GetLastError();
}

// The share's root of "\\\\server\\share\\rest": "\\\\server\\share\\".
std::wstring ShareRoot(const std::wstring& path) {
    std::size_t end = path.find_first_of(L"\\/", 2);
    if (end != std::wstring::npos) {
        end = path.find_first_of(L"\\/", end + 1);
    }
    std::wstring root = path.substr(0, end);
    return root + L"\\";
}

// What of path on a drive or a share is not there; none when all of it is, or when the look
// cannot tell (access refused, any other failure).
std::optional<MissingPart> MissingPartOf(const std::wstring& path, bool onADrive) {
    if (onADrive) {
        if (GetDriveTypeW(path.substr(0, 3).c_str()) == DRIVE_NO_ROOT_DIR) {
            return MissingPart::Drive;
        }
    } else if (ShareNotThere(AttributesCode(ShareRoot(path)))) {
        return MissingPart::Share;
    }
    const DWORD code = AttributesCode(path);
    if (FileNotThere(code)) {
        return MissingPart::FileOrFolder;
    }
    if (ShareNotThere(code)) {
        return MissingPart::Share;
    }
    return std::nullopt;
}

// MissingPartOf on a thread of its own, given up after kLookTime: a look at a share whose server
// does not answer can take the network's time-out, half a minute or more. The thread then ends
// on its own.
std::optional<MissingPart> MissingPartSoon(std::u16string_view path) {
    auto answer = std::make_shared<std::promise<std::optional<MissingPart>>>();
    std::future<std::optional<MissingPart>> answered = answer->get_future();
    std::thread([answer, wide = ToWide(path), onADrive = OnADrive(path)] {
        answer->set_value(MissingPartOf(wide, onADrive));
    }).detach();
    if (answered.wait_for(kLookTime) != std::future_status::ready) {
        return std::nullopt;
    }
    return answered.get();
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

// Whether the system's search (the program's folder, the current folder, the system folders,
// PATH; ".exe" added to a name without one) or the registered program paths find name.
bool FoundByName(std::u16string_view name) {
    const std::wstring wide = ToWide(name);
    if (SearchPathW(nullptr, wide.c_str(), L".exe", 0, nullptr, nullptr) != 0) {
        return true;
    }
    const bool hasExtension = wide.find(L'.') != std::wstring::npos;
    const std::wstring registered = hasExtension ? wide : wide + L".exe";
    return HasAppPath(HKEY_CURRENT_USER, registered) || HasAppPath(HKEY_LOCAL_MACHINE, registered);
}

}  // namespace

bool NamesADriveOrShare(std::u16string_view path) {
    if (OnADrive(path)) {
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

Status LookForWindowsTarget(const std::u16string& path, TargetUse use) {
    if (path.empty() || IsAddress(path)) {
        return Status::Ok();
    }
    if (NamesADriveOrShare(path)) {
        const std::optional<MissingPart> missing = MissingPartSoon(path);
        return missing ? MissingTarget(*missing, path) : Status::Ok();
    }
    if (use == TargetUse::Searched && !FoundByName(path)) {
        return MissingTarget(MissingPart::Program, path);
    }
    return Status::Ok();
}

}  // namespace brennik::platform
