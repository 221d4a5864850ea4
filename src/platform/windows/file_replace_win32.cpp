#include <windows.h>

#include <string>
#include <string_view>

#include "file_replace.h"
#include "status.h"
#include "wide_text.h"
#include "win32_error_text.h"

namespace brennik {

namespace {

Status WriteFailure(const std::u16string& path, DWORD code) {
    return Status::Failure(FormatText(u"ファイル「%1」に書き込めません。\n%2",
                                      {path, win32::DescribeWin32Error(code)}));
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

// Creates a new, empty file beside target (in the same folder, so the rename stays on
// one volume) whose name no other file has; the name is returned in temporary.
HANDLE CreateTemporaryBeside(const std::wstring& target, std::wstring& temporary) {
    const std::wstring stem = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".";
    for (unsigned attempt = 0;; ++attempt) {
        temporary = stem + std::to_wstring(attempt) + L".tmp";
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

// Windows refuses to rename over a read-only file, Wine does not: the attribute is
// checked here so the file stays untouched on both.
bool IsReadOnly(const std::wstring& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
           (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
    const std::wstring target = win32::ToWide(path);
    if (IsReadOnly(target)) {
        return WriteFailure(path, ERROR_ACCESS_DENIED);
    }
    std::wstring temporary;
    FileHandle file(CreateTemporaryBeside(target, temporary));
    if (!file.valid()) {
        return WriteFailure(path, GetLastError());
    }
    if (!FillAndClose(file, bytes) ||
        MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        const DWORD code = GetLastError();
        DeleteFileW(temporary.c_str());
        return WriteFailure(path, code);
    }
    return Status::Ok();
}

}  // namespace brennik
