// Replacing a file safely on Windows: a temporary file beside the old one, written and
// flushed, then put in its place with ReplaceFileW, which keeps the old file's
// attributes and security (owner and permissions included).
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/file_texts.h"
#include "platform/status.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {

namespace {

// Temporary files are named "<file>.brennik-<process>-<number>.tmp", so that a later
// start can tell its own leftovers and whether their process still runs.
constexpr std::wstring_view kTemporaryMark = L".brennik-";
constexpr std::wstring_view kTemporaryEnd = L".tmp";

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

// The final path of the file a link leads to, without the "\\?\" the system puts first
// (kept for a path on a network share, "\\?\UNC\...", which needs it).
std::optional<std::wstring> FinalPath(const std::wstring& link) {
    FileHandle file(CreateFileW(link.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        return std::nullopt;
    }
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file.get(), name.data(),
                                             static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    if (length >= name.size()) {
        name.resize(length + 1);
        length = GetFinalPathNameByHandleW(file.get(), name.data(), static_cast<DWORD>(name.size()),
                                           FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= name.size()) {
        return std::nullopt;
    }
    name.resize(length);
    if (name.starts_with(L"\\\\?\\") && !name.starts_with(L"\\\\?\\UNC\\")) {
        name.erase(0, 4);
    }
    return name;
}

Result<Target> FindTarget(const std::u16string& path) {
    const std::wstring given = ToWide(path);
    const DWORD attributes = GetFileAttributesW(given.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return Target{given, std::nullopt};
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return FileFailure(path, ERROR_DIRECTORY);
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
        return FileFailure(path, ERROR_DIRECTORY);
    }
    return Target{*final, finalAttributes};
}

// Creates a new, empty file beside target (in the same folder, so the rename stays on
// one volume) whose name no other file has; the name is returned in temporary.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary) {
    const std::wstring stem =
        target + std::wstring(kTemporaryMark) + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0;; ++attempt) {
        temporary = stem + std::to_wstring(attempt) + std::wstring(kTemporaryEnd);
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

// Whether the old file may be replaced now; the reason when not. Windows refuses to
// replace a read-only file, Wine does not; and a file another program holds open
// without letting it be deleted cannot be replaced (Wine's ReplaceFileW would leave a
// file of its own behind trying): both are found before anything is written.
DWORD MayReplace(const Target& target) {
    if ((*target.attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    FileHandle probe(CreateFileW(target.name.c_str(), DELETE | SYNCHRONIZE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    return probe.valid() ? ERROR_SUCCESS : GetLastError();
}

// The attributes a new file takes over from the one it replaces. ReplaceFileW keeps
// them on Windows; Wine's does not, so they are set on the temporary file beforehand.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the temporary file in the place of target; the system's code on failure.
DWORD PutInPlace(const std::wstring& temporary, const Target& target) {
    if (!target.attributes) {
        return MoveFileExW(temporary.c_str(), target.name.c_str(), MOVEFILE_WRITE_THROUGH) != 0
                   ? ERROR_SUCCESS
                   : GetLastError();
    }
    SetFileAttributesW(temporary.c_str(), *target.attributes & kKeptAttributes);
    if (ReplaceFileW(target.name.c_str(), temporary.c_str(), nullptr,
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

// The number of the process that made a temporary file of ours, from the rest of its
// name after "<file>.brennik-"; nothing for any other name.
std::optional<DWORD> ProcessOfTemporary(std::wstring_view rest) {
    if (rest.size() <= kTemporaryEnd.size() || !rest.ends_with(kTemporaryEnd)) {
        return std::nullopt;
    }
    rest.remove_suffix(kTemporaryEnd.size());
    const std::size_t dash = rest.find(L'-');
    if (dash == 0 || dash == std::wstring_view::npos || dash + 1 == rest.size() || dash > 9 ||
        rest.find_first_not_of(L"0123456789-") != std::wstring_view::npos ||
        rest.find(L'-', dash + 1) != std::wstring_view::npos) {
        return std::nullopt;
    }
    return static_cast<DWORD>(std::stoul(std::wstring(rest.substr(0, dash))));
}

bool ProcessEnded(DWORD process) {
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) {
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    }
    DWORD exitCode = 0;
    const bool ended = GetExitCodeProcess(handle, &exitCode) != 0 && exitCode != STILL_ACTIVE;
    CloseHandle(handle);
    return ended;
}

}  // namespace

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
    Result<Target> found = FindTarget(path);
    if (!found) {
        return found.status();
    }
    const Target target = std::move(found).value();
    if (target.attributes) {
        if (const DWORD code = MayReplace(target); code != ERROR_SUCCESS) {
            return FileFailure(path, code);
        }
    }
    std::wstring temporary;
    FileHandle file(CreateTemporaryBeside(target.name, temporary));
    if (!file.valid()) {
        return FolderFailure(path, target.name, GetLastError());
    }
    DWORD code = FillAndClose(file, bytes) ? PutInPlace(temporary, target) : GetLastError();
    if (code != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        return FileFailure(path, code);
    }
    return Status::Ok();
}

void RemoveStaleTemporaries(const std::u16string& path) {
    Result<Target> found = FindTarget(path);
    const std::wstring file = found ? found.value().name : ToWide(path);
    const std::wstring folder = FolderOf(file);
    const std::wstring prefix = NameOf(file) + std::wstring(kTemporaryMark);
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring_view name(entry.cFileName);
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !name.starts_with(prefix)) {
            continue;
        }
        const std::optional<DWORD> process = ProcessOfTemporary(name.substr(prefix.size()));
        if (process && ProcessEnded(*process)) {
            DeleteFileW((folder + L"\\" + std::wstring(name)).c_str());
        }
    } while (FindNextFileW(search, &entry) != 0);
    FindClose(search);
}

}  // namespace brennik::platform
