/*
 * Starts and awaits a child process through the Windows API. The constructor joins the program and
 * its arguments into one command line and keeps the process handle as an integer. Wait blocks
 * until the process ends, reads its exit code and closes the handle, after which later calls
 * return the stored code. A value of -1 stands for no process.
 */
#include <windows.h>

#include <cstdint>

#include "support/spawned_program.h"

namespace brennik::test {
namespace {

// The quotation marks keep an argument with spaces in one piece: a b arrives as one argument, not
// two.
std::wstring Quoted(const std::filesystem::path& argument) {
    return L"\"" + argument.wstring() + L"\"";
}

}  // namespace

std::filesystem::path ThisProgramsFolder() {
    std::wstring name(32768, L'\0');
    // The call returns the length without the terminating null, so resizing cuts off the unused
    // rest of the buffer.
    name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
    return std::filesystem::path(name).parent_path();
}

SpawnedProgram::SpawnedProgram(const std::filesystem::path& program,
                               const std::vector<std::filesystem::path>& arguments)
    : process_(-1) {
    std::wstring commandLine = Quoted(program);
    for (const std::filesystem::path& argument : arguments) {
        commandLine += L" " + Quoted(argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it needs a modifiable buffer and not a
    // constant string.
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process) != 0) {
        // Only the process handle is needed for waiting. The thread handle is closed at once,
        // which does not stop the thread.
        CloseHandle(process.hThread);
        process_ = reinterpret_cast<std::intptr_t>(process.hProcess);
    }
}

SpawnedProgram::SpawnedProgram(SpawnedProgram&& other) noexcept
    : process_(other.process_), exitCode_(other.exitCode_) {
    // Leaves a single owner of the handle, so it is closed once.
    other.process_ = -1;
}

SpawnedProgram::~SpawnedProgram() {
    Wait();
}

int SpawnedProgram::Wait() {
    if (process_ == -1) {
        return exitCode_;
    }
    const auto handle = reinterpret_cast<HANDLE>(process_);
    DWORD exitCode = 0;
    const bool ended = WaitForSingleObject(handle, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(handle, &exitCode) != 0;
    // The exit code must be read before this, as the handle is invalid afterwards.
    CloseHandle(handle);
    exitCode_ = ended ? static_cast<int>(exitCode) : -1;
    process_ = -1;
    return exitCode_;
}

}  // namespace brennik::test
