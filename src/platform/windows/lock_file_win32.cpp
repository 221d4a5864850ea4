// The lock file's calls on Windows: made with CREATE_NEW (decided by the server on a
// share), hidden like the lock of LockFileEx beside it. A share's own locks already keep
// computers apart on Windows; the lock file keeps them apart where they do not (Wine on a
// FUSE mount) and keeps both systems' panels to one rule.
#include <windows.h>

#include "platform/lock_file_io.h"
#include "platform/windows/final_path.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {
namespace {

constexpr DWORD kLongestText = 4096;
constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A folder that cannot take the file: the save goes on without a lock file, and the
// replacement reports the folder.
bool OutOfReach(DWORD code) {
    return code == ERROR_ACCESS_DENIED || code == ERROR_PATH_NOT_FOUND ||
           code == ERROR_WRITE_PROTECT || code == ERROR_NETWORK_ACCESS_DENIED ||
           code == ERROR_DIRECTORY;
}

std::int64_t Milliseconds(const FILETIME& time) {
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    const auto ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    return (ticks - kTicksFrom1601To1970) / 10000;
}

bool Written(HANDLE file, std::string_view text) {
    DWORD written = 0;
    return WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0 &&
           written == text.size();
}

}  // namespace

std::u16string LockFileBase(const std::u16string& path) {
    return FromWide(ResolvedName(ToWide(path)));
}

Status CreateLockFile(const std::u16string& name, std::string_view text) {
    const std::wstring wide = ToWide(name);
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, kSharing, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) {
            return Status::Failure(ErrorKind::AlreadyExists, u"");
        }
        return Status::Failure(OutOfReach(code) ? kOutOfReach : KindOfWin32Error(code),
                               DescribeWin32Error(code));
    }
    const bool written = Written(file, text);
    const DWORD code = GetLastError();
    if (CloseHandle(file) == 0 || !written) {
        DeleteFileW(wide.c_str());
        return Status::Failure(KindOfWin32Error(code), DescribeWin32Error(code));
    }
    return Status::Ok();
}

std::optional<LockFileSeen> SeeLockFile(const std::u16string& name) {
    const std::wstring wide = ToWide(name);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return LockFileSeen{
            FinalPath(wide) ? LockFileShape::Link : LockFileShape::DanglingLink, {}, 0};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return LockFileSeen{LockFileShape::NotAFile, {}, 0};
    }
    LockFileSeen seen;
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_NOT_FOUND ? std::nullopt : std::optional(seen);
    }
    FILETIME written{};
    if (GetFileTime(file, nullptr, nullptr, &written) != 0) {
        seen.modifiedAt = Milliseconds(written);
    }
    seen.text.resize(kLongestText);
    DWORD got = 0;
    if (ReadFile(file, seen.text.data(), kLongestText, &got, nullptr) == 0) {
        got = 0;
    }
    seen.text.resize(got);
    CloseHandle(file);
    return seen;
}

bool MoveLockFile(const std::u16string& from, const std::u16string& to, bool replacing) {
    return MoveFileExW(ToWide(from).c_str(), ToWide(to).c_str(),
                       replacing ? MOVEFILE_REPLACE_EXISTING : 0) != 0;
}

void RemoveLockFile(const std::u16string& name) {
    DeleteFileW(ToWide(name).c_str());
}

unsigned long ThisProcess() {
    return GetCurrentProcessId();
}

bool ProcessEnded(unsigned long process) {
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) {
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    }
    DWORD exitCode = 0;
    const bool ended = GetExitCodeProcess(handle, &exitCode) != 0 && exitCode != STILL_ACTIVE;
    CloseHandle(handle);
    return ended;
}

}  // namespace brennik::platform
