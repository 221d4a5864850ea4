/*
 * Carries out a start request with a single CreateProcessW call: CommandFor settles how the
 * program is named, and the result comes back as a Status.
 */
#include "platform/windows/process_start.h"

#include <windows.h>

#include <string>

#include "platform/windows/process_command_line.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/win32_error_text.h"

namespace brennik::platform {

Status StartWindowsProcess(const ProcessStart& start) {
    const ProcessCommand command = CommandFor(start);
    const std::wstring application =
        command.applicationName ? ToWide(*command.applicationName) : std::wstring();
    std::wstring commandLine = ToWide(command.commandLine);  // CreateProcessW writes to it

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Without this flag the system ignores wShowWindow.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(start.windowStyle);
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(command.applicationName ? application.c_str() : nullptr, commandLine.data(),
                       nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    if (!started) {
        // Read first, since a later system call could overwrite the thread's last error.
        const DWORD code = GetLastError();
        return Status::Failure(KindOfWin32Error(code), DescribeWin32Error(code));
    }
    // Closing both handles leaves the new process running; left open, they would leak with each
    // start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return Status::Ok();
}

}  // namespace brennik::platform
