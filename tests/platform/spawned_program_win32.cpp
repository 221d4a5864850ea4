/*
 * Starts a program from the running one's folder with CreateProcessW and owns its process handle,
 * held as a number in process_. Kill only ends the process; Wait then reads the exit code, closes
 * the handle and resets process_, so a second Wait or the destructor finds nothing to do.
 */
#include <windows.h>

#include <string>

#include "spawned_program.h"
#include "windows/run_program.h"

namespace brennik::test {
namespace {

HANDLE ProcessOf(std::intptr_t process) {
    return reinterpret_cast<HANDLE>(process);
}

}  // namespace

SpawnedProgram::SpawnedProgram(const char* name,
                               const std::vector<std::filesystem::path>& arguments) {
    const std::filesystem::path program = ThisProgramsFolder() / (std::string(name) + ".exe");
    // CreateProcessW may write into the command line, so it gets a string of its own.
    std::wstring line = Quoted(program);
    for (const std::filesystem::path& argument : arguments) {
        line += L" " + Quoted(argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                       nullptr, nullptr, &startup, &process) != 0) {
        CloseHandle(process.hThread);
        process_ = reinterpret_cast<std::intptr_t>(process.hProcess);
    }
}

SpawnedProgram::~SpawnedProgram() {
    Kill();
    Wait();
}

void SpawnedProgram::Kill() {
    if (started()) {
        TerminateProcess(ProcessOf(process_), 99);
    }
}

int SpawnedProgram::Wait() {
    if (!started()) {
        return -1;
    }
    WaitForSingleObject(ProcessOf(process_), INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(ProcessOf(process_), &exitCode);
    CloseHandle(ProcessOf(process_));
    process_ = kNone;
    // 99 is the code Kill ends the process with, so it is reported as killed.
    return exitCode == 99 ? -1 : static_cast<int>(exitCode);
}

}  // namespace brennik::test
