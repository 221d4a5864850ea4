// Reading the settings file on Windows: only a file on disk is read; a folder, a device
// or a pipe under the name is refused.
#include <windows.h>

#include <string>

#include "platform/file_read.h"
#include "platform/file_texts.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {
namespace {

Status Win32Failure(DWORD code) {
    return Status::Failure(KindOfWin32Error(code), DescribeWin32Error(code));
}

bool HasAttribute(DWORD attributes, DWORD attribute) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute) != 0;
}

// Why the name could not be opened: code is the system's reason, attributes what the
// name itself (a link not followed) shows.
Status OpenFailure(DWORD code, DWORD attributes) {
    const bool missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    if (missing && HasAttribute(attributes, FILE_ATTRIBUTE_REPARSE_POINT)) {
        return Status::Failure(ErrorKind::DanglingLink, platform::DanglingLinkUnnamedText());
    }
    if (HasAttribute(attributes, FILE_ATTRIBUTE_DIRECTORY)) {
        return Status::Failure(ErrorKind::NotAFile, platform::FolderInPlaceOfFileText());
    }
    return Win32Failure(code);
}

}  // namespace

Result<ReadableFile> ReadableFile::Open(const std::u16string& path) {
    const std::wstring name = ToWide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return OpenFailure(GetLastError(), attributes);
    }
    ReadableFile file(reinterpret_cast<std::intptr_t>(handle));
    // The attributes alone: GetFileInformationByHandle also asks for the volume's serial
    // number, which under Wine is a round trip to its mount manager, a process of its own.
    FILE_BASIC_INFO information{};
    if (GetFileType(handle) != FILE_TYPE_DISK ||
        (GetFileInformationByHandleEx(handle, FileBasicInfo, &information, sizeof(information)) !=
             0 &&
         (information.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
        return Status::Failure(ErrorKind::NotAFile, platform::NotARegularFileText());
    }
    return file;
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept : handle_(other.handle_) {
    other.handle_ = -1;
}

ReadableFile::~ReadableFile() {
    if (handle_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

Result<std::size_t> ReadableFile::Read(char* buffer, std::size_t size) {
    const DWORD chunk = size > 0x10000000u ? 0x10000000u : static_cast<DWORD>(size);
    DWORD count = 0;
    if (ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, chunk, &count, nullptr) == 0) {
        return Win32Failure(GetLastError());
    }
    return static_cast<std::size_t>(count);
}

}  // namespace brennik::platform
