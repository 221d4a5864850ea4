#include "run_program.h"

#include <windows.h>

namespace brennik::test {

std::filesystem::path ThisProgramsFolder() {
    std::wstring name(32768, L'\0');
    name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return std::filesystem::path(name).parent_path();
}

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
        // Error 2, file not found, comes back as 0x80000002, apart from small exit codes.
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
