#include "window/win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "platform/windows/wide_text.h"

namespace brennik::win32 {
namespace {

constexpr std::u16string_view kWin32SettingsRule =
    u"設定ファイルは、--settings がなければプログラムと同じフォルダーの「設定.txt」です。\n"
    u"そこになく、そのフォルダーに書き込めないときやシステムのフォルダー（Program Files など）\n"
    u"のとき、またインストーラーでインストールしたときは、ユーザーの設定フォルダー\n"
    u"（%APPDATA%\\Brennik）の「設定.txt」です。\n";

}  // namespace

const panel::CommandLineDialect kWin32CommandLine{u"brennik.exe", kWin32SettingsRule, {}, {}};

std::vector<std::u16string> ProgramArguments() {
    std::vector<std::u16string> arguments;
    int count = 0;
    wchar_t** const split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (split == nullptr) {
        return arguments;
    }
    // Entry 0 is the program's name.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(platform::FromWide(split[i]));
    }
    LocalFree(split);
    return arguments;
}

namespace {

bool WriteToConsole(HANDLE console, const std::wstring& text) {
    DWORD mode = 0;
    // Fails for a file or pipe, which is how WriteToStream learns that it must write bytes
    // instead.
    if (!GetConsoleMode(console, &mode)) {
        return false;
    }
    DWORD written = 0;
    return WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written,
                         nullptr) != 0;
}

bool WriteToStream(HANDLE stream, const std::wstring& text) {
    // A program without a standard stream gets null here, a failed query INVALID_HANDLE_VALUE.
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
        return false;
    }
    if (WriteToConsole(stream, text)) {
        return true;
    }
    // The first call only measures. With the length given, no terminator is counted or written, so
    // none ends up in the file.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    DWORD written = 0;
    return WriteFile(stream, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) !=
           0;
}

bool WriteToParentConsole(const std::wstring& text) {
    // Fails when the parent has no console or this process is attached to one already.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;
    }
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && WriteToConsole(console, text);
    if (console != INVALID_HANDLE_VALUE) {
        CloseHandle(console);
    }
    // Detached whatever the outcome, so that the program does not stay tied to its parent's
    // console.
    FreeConsole();
    return written;
}

}  // namespace

void TellUser(const std::u16string& text, bool isError) {
    if (text.empty()) {
        return;
    }
    std::wstring wide = platform::ToWide(text);
    if (WriteToStream(GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), wide)) {
        return;
    }
    std::wstring lines;  // a console wants CR LF
    // "a\nb" becomes "a\r\nb". The text must come with bare line feeds, as a CR already there
    // would be doubled.
    for (const wchar_t c : wide) {
        if (c == L'\n') {
            lines += L'\r';
        }
        lines += c;
    }
    if (WriteToParentConsole(lines)) {
        return;
    }
    const UINT icon = isError ? MB_ICONWARNING : MB_ICONINFORMATION;
    // The box gets the text without the added CRs.
    MessageBoxW(nullptr, wide.c_str(), L"Brennik", MB_OK | icon);
}

}  // namespace brennik::win32
