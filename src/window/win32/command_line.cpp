#include "window/win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "platform/status.h"
#include "platform/windows/wide_text.h"
#include "store/settings_location.h"

namespace brennik::win32 {
namespace {

constexpr char16_t kUsageHead[] =
    u"使い方: brennik.exe [オプション]\n"
    u"よく使うファイルやプログラムを 40 個のボタンに登録して開くショートカットパネルです。\n"
    u"\n"
    u"オプション:\n"
    u"  --settings <ファイル>  このファイルを設定ファイルとして使います。\n"
    u"  -h, --help             この説明と、この実行で使う設定ファイルを表示して終わります。\n"
    u"  -v, --version          版を表示して終わります。\n"
    u"\n"
    u"設定ファイルは、--settings がなければプログラムと同じフォルダーの「設定.txt」です。\n"
    u"そこになく、そのフォルダーに書き込めないときは、ユーザーの設定フォルダー\n"
    u"（%APPDATA%\\Brennik）の「設定.txt」です。\n"
    u"\n"
    u"この実行で使う設定ファイル: ";

constexpr char16_t kVersion[] = u"Brennik 1.00\n";

CommandLine Refused(std::u16string_view pattern, std::u16string_view argument) {
    CommandLine refused;
    refused.exitStatus = 2;
    refused.errors = u"brennik: " + FormatText(pattern, {argument}) +
                     u"\n使い方は「brennik --help」で表示されます。\n";
    return refused;
}

// An argument read as an option: its name without dashes and its value after "=", if any.
struct Option {
    std::u16string written;  // as the command line wrote it, without the value
    std::u16string name;
    std::optional<std::u16string> value;
};

std::optional<Option> AsOption(const std::u16string& argument) {
    const std::size_t dashes = argument.find_first_not_of(u'-');
    if (dashes == 0 || dashes > 2 || dashes == std::u16string::npos) {
        return std::nullopt;  // no option, or only dashes
    }
    Option option;
    const std::size_t equals = argument.find(u'=');
    option.written = argument.substr(0, equals);
    option.name = option.written.substr(dashes);
    if (equals != std::u16string::npos) {
        option.value = argument.substr(equals + 1);
    }
    return option;
}

bool IsSwitch(const Option& option, std::u16string_view shortName, std::u16string_view longName) {
    return option.name == shortName || option.name == longName;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::u16string>& arguments) {
    std::optional<std::u16string> named;
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::optional<Option> option = AsOption(arguments[i]);
        if (!option) {
            return Refused(u"余分な引数「%1」があります。", arguments[i]);
        }
        if (option->name == u"settings") {
            if (!option->value && i + 1 < arguments.size()) {
                option->value = arguments[++i];
            }
            if (!option->value || option->value->empty()) {
                return Refused(u"--settings の後にファイル名がありません。", u"");
            }
            named = option->value;
        } else if (IsSwitch(*option, u"h", u"help")) {
            if (option->value) {
                return Refused(u"オプション「%1」は値を取りません。", option->written);
            }
            help = true;
        } else if (IsSwitch(*option, u"v", u"version")) {
            if (option->value) {
                return Refused(u"オプション「%1」は値を取りません。", option->written);
            }
            version = true;
        } else {
            return Refused(u"知らないオプション「%1」です。", option->written);
        }
    }

    CommandLine line;
    if (version) {
        line.exitStatus = 0;
        line.output = kVersion;
        return line;
    }
    line.settingsFile = LocateSettingsFile(named);
    if (help) {
        line.exitStatus = 0;
        line.output = kUsageHead + line.settingsFile + u"\n";
    }
    return line;
}

std::vector<std::u16string> ProgramArguments() {
    std::vector<std::u16string> arguments;
    int count = 0;
    wchar_t** const split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (split == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments.push_back(platform::FromWide(split[i]));
    }
    LocalFree(split);
    return arguments;
}

namespace {

bool WriteToConsole(HANDLE console, const std::wstring& text) {
    DWORD mode = 0;
    if (!GetConsoleMode(console, &mode)) {
        return false;
    }
    DWORD written = 0;
    return WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written,
                         nullptr) != 0;
}

bool WriteToStream(HANDLE stream, const std::wstring& text) {
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
        return false;
    }
    if (WriteToConsole(stream, text)) {
        return true;
    }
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
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;
    }
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && WriteToConsole(console, text);
    if (console != INVALID_HANDLE_VALUE) {
        CloseHandle(console);
    }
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
    MessageBoxW(nullptr, wide.c_str(), L"Brennik", MB_OK | icon);
}

}  // namespace brennik::win32
