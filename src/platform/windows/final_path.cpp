/*
 * Finds the file at the end of a link by opening the link and asking the system for the name
 * behind the handle. ResolvedName does this for reparse points alone and falls back to the name it
 * was given.
 */
#include "platform/windows/final_path.h"

#include <windows.h>

namespace brennik::platform {
namespace {

// Closes a handle when it goes out of scope.
class OpenedName {
public:
    explicit OpenedName(HANDLE handle) : handle_(handle) {}
    OpenedName(const OpenedName&) = delete;
    OpenedName& operator=(const OpenedName&) = delete;
    ~OpenedName() {
        if (valid()) {
            CloseHandle(handle_);
        }
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

std::optional<std::wstring> FinalPath(const std::wstring& link) {
    // Access 0 is enough to query the name; backup semantics let a folder be opened too.
    OpenedName file(CreateFileW(link.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        return std::nullopt;
    }
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file.get(), name.data(),
                                             static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    // When the buffer is too small, the length returned includes the terminator; on success it
    // does not. A 299-character name returns 300 against 260, then 299 on the second call.
    if (length >= name.size()) {
        name.resize(length + 1);
        length = GetFinalPathNameByHandleW(file.get(), name.data(), static_cast<DWORD>(name.size()),
                                           FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= name.size()) {
        return std::nullopt;
    }
    name.resize(length);
    // \\?\C:\a becomes C:\a. The UNC form stays whole, as cutting four characters would leave the
    // relative name UNC\server\share.
    if (name.starts_with(L"\\\\?\\") && !name.starts_with(L"\\\\?\\UNC\\")) {
        name.erase(0, 4);
    }
    return name;
}

std::wstring ResolvedName(const std::wstring& name) {
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return name;
    }
    return FinalPath(name).value_or(name);
}

}  // namespace brennik::platform
