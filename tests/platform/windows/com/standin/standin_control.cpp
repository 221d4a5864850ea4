/*
 * Reads a test's orders from one per-user registry key and appends UTF-8 lines to the log file
 * that key names. Nothing is cached: AppendLogLine and ShouldFail go through ReadControlText on
 * each call, so a changed order counts from the next call on. A failed read yields empty text or
 * the fallback, and when the log cannot be opened the line is dropped without an error.
 */
#include "standin_control.h"

#include <vector>

#include "standin_protocol.h"

namespace brennik::standin {
namespace {

std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), bytes, nullptr, nullptr);
    return out;
}

}  // namespace

std::wstring ReadControlText(const wchar_t* name) {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kControlKey, name, RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
        return {};
    }
    // The first call gave the size in bytes; the extra element keeps the buffer terminated. A
    // stored text of 10 characters reports 22 bytes and gets 12 elements.
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, kControlKey, name, RRF_RT_REG_SZ, nullptr, buffer.data(),
                     &bytes) != ERROR_SUCCESS) {
        return {};
    }
    return std::wstring(buffer.data());
}

DWORD ReadControlNumber(const wchar_t* name, DWORD fallback) {
    DWORD value = 0;
    DWORD bytes = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kControlKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                     &bytes) != ERROR_SUCCESS) {
        return fallback;
    }
    return value;
}

void AppendLogLine(std::wstring_view line) {
    const std::wstring path = ReadControlText(kLogValue);
    if (path.empty()) {
        return;
    }
    // Opened for appending on every line, so lines of several stand-in processes interleave
    // whole and the test can read the file while a server still runs.
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    // The line and its newline go out in a single write, so another process cannot append between
    // them.
    const std::string bytes = Utf8(line) + "\n";
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

bool ShouldFail(std::wstring_view subject) {
    // The match is case-sensitive. With no order set the text is empty and equals no named
    // subject.
    return ReadControlText(kFailValue) == subject;
}

bool RunningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace brennik::standin
