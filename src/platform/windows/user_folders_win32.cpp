#include <windows.h>
// After windows.h:
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <string>

#include "platform/status.h"
#include "platform/user_folders.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {
namespace {

std::wstring EnvironmentVariable(const wchar_t* name) {
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(value.size());
        const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
        if (length < size) {
            value.resize(length);
            return value;
        }
        value.resize(length);  // too small: length is the size needed
    }
}

// "C:\..." or "\\server\share\...".
bool IsAbsolute(const std::wstring& path) {
    return std::filesystem::path(path).is_absolute();
}

// A folder the shell knows by its identifier; empty when it knows none.
std::wstring KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR known = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &known) == S_OK) {
        folder = known;
    }
    CoTaskMemFree(known);
    return folder;
}

// The user's roaming application data folder: %APPDATA%, else the one the shell knows.
std::wstring RoamingAppData() {
    std::wstring folder = EnvironmentVariable(L"APPDATA");
    if (!folder.empty() && IsAbsolute(folder)) {
        return folder;
    }
    return KnownFolder(FOLDERID_RoamingAppData);
}

// The full path with "\" separators and no separator at its end (but a drive's root's).
std::wstring FullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(full.size());
        const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
        if (length == 0) {
            full = path;
            break;
        }
        if (length < size) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    for (wchar_t& c : full) {
        c = c == L'/' ? L'\\' : c;
    }
    while (full.size() > 3 && full.back() == L'\\') {
        full.pop_back();
    }
    return full;
}

// Whether path is tree or lies below it, letters compared without case as Windows does.
bool IsWithin(const std::wstring& path, const std::wstring& tree) {
    if (tree.empty() || path.size() < tree.size()) {
        return false;
    }
    const bool sameStart =
        CompareStringOrdinal(path.c_str(), static_cast<int>(tree.size()), tree.c_str(),
                             static_cast<int>(tree.size()), TRUE) == CSTR_EQUAL;
    return sameStart &&
           (path.size() == tree.size() || tree.back() == L'\\' || path[tree.size()] == L'\\');
}

Status CannotCreate(const std::wstring& folder, DWORD code) {
    return Status::Failure(KindOfWin32Error(code),
                           FormatText(u"フォルダー「%1」を作成できません。\n%2",
                                      {FromWide(folder), DescribeWin32Error(code)}));
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::u16string UserSettingsFolder() {
    std::wstring folder = RoamingAppData();
    if (folder.empty()) {
        return {};
    }
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    if (folder.back() != L'\\') {
        folder += L'\\';
    }
    return FromWide(folder + L"Brennik");
}

bool IsSystemFolder(std::u16string_view folder) {
    const std::wstring path = FullPath(ToWide(folder));
    for (const KNOWNFOLDERID& id :
         {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows}) {
        const std::wstring tree = KnownFolder(id);
        if (!tree.empty() && IsWithin(path, FullPath(tree))) {
            return true;
        }
    }
    return false;
}

bool FolderIsWritable(std::u16string_view folder) {
    // Windows' rights are lists of entries and may deny what the attributes allow: the one
    // sure answer is to create a file there. It is hidden and goes when its handle closes.
    const std::wstring stem =
        ToWide(folder) + L"\\.brennik-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring probe = stem + std::to_wstring(attempt) + L".tmp";
        HANDLE file = CreateFileW(
            probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    return false;
}

Status CreateFolders(std::u16string_view folder) {
    const std::filesystem::path target(ToWide(folder));
    std::filesystem::path made = target.root_path();
    for (const std::filesystem::path& part : target.relative_path()) {
        made /= part;
        if (CreateDirectoryW(made.c_str(), nullptr) != 0 ||
            GetLastError() == ERROR_ALREADY_EXISTS) {
            continue;
        }
        return CannotCreate(made.wstring(), GetLastError());
    }
    if (!IsFolder(target.wstring())) {
        return CannotCreate(target.wstring(), ERROR_DIRECTORY);
    }
    return Status::Ok();
}

}  // namespace brennik::platform
