#include <windows.h>

#include <string>

#include "standin_classes.h"
#include "standin_protocol.h"

namespace brennik::standin {
namespace {

bool SetDefault(const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The size of a REG_SZ is in bytes and includes the terminator: "abc" takes 8.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    const LSTATUS written = RegSetValueExW(handle, nullptr, 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(value.c_str()), bytes);
    RegCloseKey(handle);
    return written == ERROR_SUCCESS;
}

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and the full buffer size returned, so only a smaller
        // length means it is complete. The buffer grows from 260 to 520 and so on.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

bool RegisterServerClass(const StandInClass& entry, const std::wstring& server) {
    const std::wstring key = std::wstring(L"CLSID\\") + entry.classId;
    const std::wstring progId = entry.progId;
    // The entries link both ways, from class id to ProgID and back. The chain stops at the first
    // failed write.
    return SetDefault(key, L"Brennik stand-in: " + progId) &&
           SetDefault(key + L"\\LocalServer32", Quoted(server)) &&
           SetDefault(key + L"\\ProgID", progId) && SetDefault(progId, L"Brennik stand-in") &&
           SetDefault(progId + L"\\CLSID", entry.classId);
}

bool RegisterProbe(const std::wstring& folder) {
    const std::wstring type = L"Brennik.Probe";
    const std::wstring command = Quoted(folder + L"\\brennik_probe.exe") + L" \"%1\"";
    return SetDefault(kProbeExtension, type) && SetDefault(type, L"Brennik probe file") &&
           SetDefault(type + L"\\shell\\open\\command", command);
}

}  // namespace

bool RegisterStandIns() {
    const std::wstring server = ModulePath();
    bool ok = true;
    for (const StandInClass& entry : kStandInClasses) {
        // The call stands before ok, so an earlier failure does not skip the remaining classes.
        ok = RegisterServerClass(entry, server) && ok;
    }
    std::wstring temp(MAX_PATH + 1, L'\0');
    // GetTempPathW returns the length without the terminator, and its path ends in a backslash, so
    // the file name can follow directly.
    temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
    ok = RegisterTypeLibrary(temp + L"brennik_standin.tlb") && ok;
    return RegisterProbe(server.substr(0, server.find_last_of(L'\\'))) && ok;
}

}  // namespace brennik::standin
