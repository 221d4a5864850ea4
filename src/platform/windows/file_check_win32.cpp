// The checks around a save on Windows: a file's identity (volume, file index, size, time
// of the last change), and the panels' lock, LockFileEx on a lock file beside the settings
// file (which is replaced at each save; and on SMB a handle open on it would make the
// replacement fail), then the lock file of lock_file.h. Windows' SMB client hands these
// locks to the server, so they keep computers apart; Wine keeps them among its processes.
#include <windows.h>

#include <string>

#include "platform/file_check.h"
#include "platform/file_read.h"
#include "platform/file_texts.h"
#include "platform/retry.h"
#include "platform/windows/file_identity_win32.h"
#include "platform/windows/final_path.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {
namespace {

constexpr std::chrono::milliseconds kLockPause{20};
constexpr std::intptr_t kNoHandle = -1;  // INVALID_HANDLE_VALUE's value

// FILETIME counts 100 ns from 1601; as nanoseconds from 1970 it fits 64 bits.
std::int64_t Nanoseconds(std::int64_t ticks) {
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    return (ticks - kTicksFrom1601To1970) * 100;
}

std::int64_t Ticks(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// Opens the lock file, making it (hidden) when it is missing; read-only where it may not
// be written (a lock needs no more).
HANDLE OpenLockFile(const std::wstring& name) {
    constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, kSharing, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        file = CreateFileW(name.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
            SetLastError(ERROR_ACCESS_DENIED);
        }
    }
    return file;
}

// A lock file that cannot be made where the settings file cannot be replaced either: the
// save goes on without the lock, and the replacement reports the folder.
bool OutOfReach(DWORD code) {
    return code == ERROR_ACCESS_DENIED || code == ERROR_PATH_NOT_FOUND ||
           code == ERROR_FILE_NOT_FOUND || code == ERROR_WRITE_PROTECT ||
           code == ERROR_NETWORK_ACCESS_DENIED || code == ERROR_DIRECTORY;
}

bool TryLock(HANDLE file) {
    OVERLAPPED start{};
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) !=
           0;
}

}  // namespace

std::optional<FileIdentity> IdentityOfHandle(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file, &information) == 0) {
        return std::nullopt;
    }
    FILE_BASIC_INFO basic{};
    const std::int64_t changed =
        GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof(basic)) != 0 &&
                basic.ChangeTime.QuadPart != 0
            ? basic.ChangeTime.QuadPart
            : Ticks(information.ftLastWriteTime);
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow,
        Nanoseconds(changed)};
}

DWORD IdentityOfName(const std::wstring& name, std::optional<FileIdentity>& identity) {
    identity.reset();
    HANDLE file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS : code;
    }
    identity = IdentityOfHandle(file);
    const DWORD code = identity ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    return code;
}

Result<std::optional<FileIdentity>> IdentityOf(const std::u16string& path) {
    std::optional<FileIdentity> identity;
    if (const DWORD code = IdentityOfName(ToWide(path), identity); code != ERROR_SUCCESS) {
        return Status::Failure(KindOfWin32Error(code),
                               CannotExamineText(path, DescribeWin32Error(code)));
    }
    return identity;
}

Result<FileIdentity> ReadableFile::Identity() const {
    const std::optional<FileIdentity> identity =
        IdentityOfHandle(reinterpret_cast<HANDLE>(handle_));
    if (!identity) {
        const DWORD code = GetLastError();
        return Status::Failure(KindOfWin32Error(code), DescribeWin32Error(code));
    }
    return *identity;
}

Result<FileLock> FileLock::Acquire(const std::u16string& path, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    HANDLE file = OpenLockFile(ResolvedName(ToWide(path)) + L".lock");
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (OutOfReach(code)) {
            return FileLock(kNoHandle);
        }
        return Status::Failure(KindOfWin32Error(code),
                               CannotLockText(path, DescribeWin32Error(code)));
    }
    FileLock lock(reinterpret_cast<std::intptr_t>(file));
    DWORD code = ERROR_SUCCESS;
    const bool settled = RetryFor(wait, kLockPause, [&] {
        code = TryLock(file) ? ERROR_SUCCESS : GetLastError();
        return code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING;
    });
    if (!settled) {
        return Status::Failure(ErrorKind::InUse, LockedByAnotherPanelText(path));
    }
    // Any other failure: a file system without locks, where the save goes on without one.
    return WithLockFile(code == ERROR_SUCCESS ? std::move(lock) : FileLock(kNoHandle), path, end);
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_), lockFile_(std::move(other.lockFile_)) {
    other.handle_ = kNoHandle;
}

FileLock::~FileLock() {
    if (handle_ != kNoHandle) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));  // releases the lock
    }
}

}  // namespace brennik::platform
