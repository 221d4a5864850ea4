// The probe: a program that records how it was started, sleeps as long as the control key
// says, and records that it ends. The tests start it as a program, as Notepad, and as the
// opener of the probe extension.
#include <windows.h>

#include <string>

#include "standin_control.h"
#include "standin_protocol.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    using namespace brennik::standin;
    std::wstring module(MAX_PATH, L'\0');
    module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
    AppendLogLine(L"probe start module=" + module + L" show=" + std::to_wstring(show));
    AppendLogLine(L"probe cmdline=" + std::wstring(GetCommandLineW()));
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        AppendLogLine(L"probe arg" + std::to_wstring(i) + L"=" + arguments[i]);
    }
    LocalFree(arguments);
    Sleep(ReadControlNumber(kProbeSleepValue, 0));
    AppendLogLine(L"probe end");
    return 0;
}
