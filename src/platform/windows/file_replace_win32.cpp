// Replacing a file safely on Windows: a temporary file beside the old one, written and
// flushed, then put in its place with ReplaceFileW, which keeps the old file's
// attributes and security (owner and permissions included).
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/file_texts.h"
#include "platform/lock_file.h"
#include "platform/lock_file_io.h"
#include "platform/retry.h"
#include "platform/status.h"
#include "platform/temporary_name.h"
#include "platform/windows/file_identity_win32.h"
#include "platform/windows/final_path.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {

namespace {

// A file another program holds open (a sharing violation; on SMB a handle of another
// computer) cannot be replaced; the replacement is tried again for about this long.
constexpr std::chrono::milliseconds kBusyWait{1000};
constexpr std::chrono::milliseconds kBusyPause{50};

std::wstring Wide(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

Status FileFailure(const std::u16string& path, DWORD code) {
    return Status::Failure(KindOfWin32Error(code),
                           platform::CannotWriteText(path, DescribeWin32Error(code)));
}

std::wstring FolderOf(const std::wstring& file) {
    const std::size_t last = file.find_last_of(L"\\/");
    return last == std::wstring::npos ? std::wstring(L".") : file.substr(0, last);
}

std::wstring NameOf(const std::wstring& file) {
    const std::size_t last = file.find_last_of(L"\\/");
    return last == std::wstring::npos ? file : file.substr(last + 1);
}

Status FolderFailure(const std::u16string& path, const std::wstring& target, DWORD code) {
    if (code == ERROR_PATH_NOT_FOUND) {
        return Status::Failure(ErrorKind::NotFound,
                               platform::FolderMissingText(path, FromWide(FolderOf(target))));
    }
    return Status::Failure(KindOfWin32Error(code),
                           platform::CannotWriteInFolderText(path, FromWide(FolderOf(target)),
                                                             DescribeWin32Error(code)));
}

// Closes a handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool Close() {
        const bool closed = !valid() || CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// The file that a replacement of a path writes: the path itself, or for a symbolic link
// the file at its end; and its attributes, when it exists.
struct Target {
    std::wstring name;
    std::optional<DWORD> attributes;
};

// A folder under the file's name, in the words the POSIX backend uses.
Status FolderInPlace(const std::u16string& path) {
    return Status::Failure(ErrorKind::NotAFile,
                           platform::CannotWriteText(path, platform::FolderInPlaceOfFileText()));
}

Result<Target> FindTarget(const std::u16string& path) {
    const std::wstring given = ToWide(path);
    const DWORD attributes = GetFileAttributesW(given.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return Target{given, std::nullopt};
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return FolderInPlace(path);
        }
        return Target{given, attributes};
    }
    const std::optional<std::wstring> final = FinalPath(given);
    if (!final) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            return Status::Failure(
                ErrorKind::DanglingLink,
                platform::CannotWriteText(path, platform::DanglingLinkUnnamedText()));
        }
        return FileFailure(path, code);
    }
    const DWORD finalAttributes = GetFileAttributesW(final->c_str());
    if (finalAttributes == INVALID_FILE_ATTRIBUTES) {
        return FileFailure(path, GetLastError());
    }
    if ((finalAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FolderInPlace(path);
    }
    return Target{*final, finalAttributes};
}

// Creates a new, empty file beside target (in the same folder, so the rename stays on
// one volume) whose name no other file has; the name is returned in temporary.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary) {
    const std::wstring stem = target + Wide(kTemporaryMark);
    const std::string computer = ThisComputer();
    for (unsigned long attempt = 0;; ++attempt) {
        temporary = stem + Wide(TemporaryNameRest(computer, GetCurrentProcessId(), attempt));
        HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS || attempt == 99) {
            return file;
        }
    }
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (WriteFile(file, bytes.data(), chunk, &written, nullptr) == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Writes bytes to the open temporary file, flushes it to disk and closes it.
bool FillAndClose(FileHandle& file, std::string_view bytes) {
    const bool done = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get()) != 0;
    const DWORD code = GetLastError();
    const bool closed = file.Close();
    if (!done) {
        SetLastError(code);
    }
    return done && closed;
}

// What stops a replacement before anything is written: a file there when a new one was to
// be made, a file that is not the one the check expects, a read-only file (Windows refuses
// to replace one, Wine does not).
Status Refusal(const std::u16string& path, const Target& target, const ReplaceCheck& check) {
    if (check.createOnly && target.attributes) {
        return Status::Failure(ErrorKind::AlreadyExists, platform::AppearedMeanwhileText(path));
    }
    if (check.expected) {
        std::optional<FileIdentity> now;
        if (const DWORD code = IdentityOfName(target.name, now); code != ERROR_SUCCESS) {
            return FileFailure(path, code);
        }
        if (now != check.expected) {
            return Status::Failure(ErrorKind::Changed, platform::ChangedSinceReadText(path));
        }
    }
    if (target.attributes && (*target.attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Status::Failure(ErrorKind::ReadOnly, platform::ReadOnlyText(path));
    }
    return Status::Ok();
}

// Whether the old file may be replaced now: a file another program holds open without
// letting it be deleted cannot be (Wine's ReplaceFileW would leave a file of its own
// behind trying), so it is found before the attempt. The system's code when not.
DWORD MayReplace(const Target& target) {
    FileHandle probe(CreateFileW(target.name.c_str(), DELETE | SYNCHRONIZE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    return probe.valid() ? ERROR_SUCCESS : GetLastError();
}

// The attributes a new file takes over from the one it replaces. ReplaceFileW keeps
// them on Windows; Wine's does not, so they are set on the temporary file beforehand.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the temporary file in the place of target, the old file kept under the name backup
// when one is given; the system's code on failure.
DWORD PutInPlace(const std::wstring& temporary, const Target& target, const wchar_t* backup) {
    if (!target.attributes) {
        return MoveFileExW(temporary.c_str(), target.name.c_str(), MOVEFILE_WRITE_THROUGH) != 0
                   ? ERROR_SUCCESS
                   : GetLastError();
    }
    SetFileAttributesW(temporary.c_str(), *target.attributes & kKeptAttributes);
    if (ReplaceFileW(target.name.c_str(), temporary.c_str(), backup,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0) {
        return ERROR_SUCCESS;
    }
    const DWORD code = GetLastError();
    // The old file is gone already and the new one kept its temporary name: finish.
    if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
        MoveFileExW(temporary.c_str(), target.name.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        return ERROR_SUCCESS;
    }
    return code;
}

bool IsBusy(DWORD code) {
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

// One attempt to put the temporary file in the place of target as the check asks.
DWORD TryPutInPlace(const std::wstring& temporary, const Target& target, const ReplaceCheck& check,
                    const wchar_t* backup) {
    if (check.createOnly) {
        return MoveFileExW(temporary.c_str(), target.name.c_str(), MOVEFILE_WRITE_THROUGH) != 0
                   ? ERROR_SUCCESS
                   : GetLastError();
    }
    if (target.attributes) {
        if (const DWORD code = MayReplace(target); code != ERROR_SUCCESS) {
            return code;
        }
    }
    return PutInPlace(temporary, target, backup);
}

// The name the old file is kept under until it is checked: a temporary name of this
// process beside it, so that a start removes it if the process ended first.
std::wstring BackupName(const std::wstring& temporary) {
    return temporary.substr(0, temporary.size() - kTemporaryEnd.size()) + L"0" +
           Wide(kTemporaryEnd);
}

// After the new file is in place: the old one, kept at backup, put back when something
// reached it since it was read (ReplaceCheck::oldAsRead), else removed.
Status CheckKeptOld(const std::u16string& path, const std::wstring& backup, const Target& target,
                    const ReplaceCheck& check) {
    if (GetFileAttributesW(backup.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return Status::Ok();  // not kept (the system replaced without it)
    }
    if (check.oldAsRead(FromWide(backup))) {
        DeleteFileW(backup.c_str());
        return Status::Ok();
    }
    if (MoveFileExW(backup.c_str(), target.name.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        DeleteFileW(backup.c_str());
    }
    return Status::Failure(ErrorKind::Changed, platform::ChangedSinceReadText(path));
}

// Puts the filled temporary file in place, again while another program holds the file
// open, for about a second; before each attempt the file must still be the one expected.
Status PutInPlaceWhenFree(const std::u16string& path, const std::wstring& temporary,
                          const Target& target, const ReplaceCheck& check) {
    Status refused = Status::Ok();
    DWORD code = ERROR_SUCCESS;
    const bool keepOld = check.expected && check.oldAsRead && target.attributes;
    const std::wstring backup = keepOld ? BackupName(temporary) : std::wstring();
    RetryFor(kBusyWait, kBusyPause, [&] {
        refused = check.expected
                      ? Refusal(path, target, ReplaceCheck{check.expected, false, {}, {}})
                      : Status::Ok();
        if (refused && check.beforeRename) {
            check.beforeRename();
        }
        code = refused ? TryPutInPlace(temporary, target, check, keepOld ? backup.c_str() : nullptr)
                       : ERROR_SUCCESS;
        return !IsBusy(code);
    });
    if (refused && code == ERROR_SUCCESS && keepOld) {
        return CheckKeptOld(path, backup, target, check);
    }
    if (!refused || code == ERROR_SUCCESS) {
        return refused;
    }
    if (check.createOnly && (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)) {
        return Status::Failure(ErrorKind::AlreadyExists, platform::AppearedMeanwhileText(path));
    }
    if (IsBusy(code)) {
        return Status::Failure(ErrorKind::InUse, platform::CannotWriteText(
                                                     path, platform::OpenInAnotherProgramText()));
    }
    return FileFailure(path, code);
}

// The rest of a file's name as ASCII; nothing when it holds anything else (not ours).
std::optional<std::string> AsciiName(std::wstring_view name) {
    std::string ascii;
    for (const wchar_t c : name) {
        if (c == 0 || c > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(c);
    }
    return ascii;
}

std::chrono::system_clock::duration AgeOf(const FILETIME& written) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                         time.dwLowDateTime);
    };
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::nanoseconds((ticks(now) - ticks(written)) * 100));
}

}  // namespace

std::string ThisComputer() {
    wchar_t name[256] = {};
    DWORD size = 255;
    if (GetComputerNameExW(ComputerNameDnsHostname, name, &size) == 0) {
        size = 255;
        if (GetComputerNameW(name, &size) == 0) {
            size = 0;
        }
    }
    std::string ascii;
    for (DWORD i = 0; i < size; ++i) {
        ascii += name[i] > 0 && name[i] < 0x80 ? static_cast<char>(name[i]) : '_';
    }
    return TemporaryComputerName(ascii);
}

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes,
                           const ReplaceCheck& check) {
    Result<Target> found = FindTarget(path);
    if (!found) {
        return found.status();
    }
    const Target target = std::move(found).value();
    if (Status refused = Refusal(path, target, check); !refused) {
        return refused;
    }
    std::wstring temporary;
    FileHandle file(CreateTemporaryBeside(target.name, temporary));
    if (!file.valid()) {
        return FolderFailure(path, target.name, GetLastError());
    }
    Status status = FillAndClose(file, bytes) ? PutInPlaceWhenFree(path, temporary, target, check)
                                              : FileFailure(path, GetLastError());
    if (!status) {
        DeleteFileW(temporary.c_str());
    }
    return status;
}

void RemoveStaleTemporaries(const std::u16string& path) {
    RemoveStaleLockFile(path);
    Result<Target> found = FindTarget(path);
    const std::wstring file = found ? found.value().name : ToWide(path);
    const std::wstring folder = FolderOf(file);
    const std::wstring prefix = NameOf(file) + Wide(kTemporaryMark);
    const std::string computer = ThisComputer();
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring_view name(entry.cFileName);
        constexpr DWORD kNoFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((entry.dwFileAttributes & kNoFile) != 0 || !name.starts_with(prefix)) {
            continue;
        }
        const std::optional<std::string> rest = AsciiName(name.substr(prefix.size()));
        const std::optional<TemporaryOwner> owner = rest ? OwnerOfTemporary(*rest) : std::nullopt;
        if (owner &&
            TemporaryIsStale(*owner, computer, ProcessEnded, AgeOf(entry.ftLastWriteTime))) {
            DeleteFileW((folder + L"\\" + std::wstring(name)).c_str());
        }
    } while (FindNextFileW(search, &entry) != 0);
    FindClose(search);
}

}  // namespace brennik::platform
