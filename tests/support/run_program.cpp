#include "support/run_program.h"

#include <windows.h>

namespace brennik::test {

std::wstring Quoted(const std::filesystem::path& argument) {
    return L"\"" + argument.wstring() + L"\"";
}

unsigned long RunAndWait(const std::filesystem::path& program, const std::wstring& arguments,
                         const std::filesystem::path& workingFolder) {
    std::wstring commandLine = Quoted(program) + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workingFolder.c_str(), &startup, &process) == 0) {
        return GetLastError() | 0x80000000u;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

}  // namespace brennik::test
