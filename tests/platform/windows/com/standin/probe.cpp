// The probe: a program that records how it was started, sleeps as long as the control key
// says (with a window of its own in front when it says so), and records that it ends. The tests
// start it as a program, as Notepad, and as the opener of the probe extension.
#include <windows.h>

#include <string>

#include "standin_control.h"
#include "standin_protocol.h"

namespace {

// An active window "probe window" in the top left corner for milliseconds, then gone.
void ShowWindowFor(DWORD milliseconds) {
    const HWND window =
        CreateWindowExW(0, L"STATIC", L"probe window", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0,
                        0, 200, 80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window);
    const UINT_PTR timer = SetTimer(nullptr, 0, milliseconds, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER) {
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    DestroyWindow(window);
}

}  // namespace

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
    const DWORD sleep = ReadControlNumber(kProbeSleepValue, 0);
    if (ReadControlNumber(kProbeWindowValue, 0) != 0) {
        ShowWindowFor(sleep);
    } else {
        Sleep(sleep);
    }
    AppendLogLine(L"probe end");
    return 0;
}
