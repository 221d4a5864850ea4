#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brennik::test {

// The folder of the running test program, found without the code under test.
std::filesystem::path ThisProgramsFolder();

// A program a test starts beside others and waits for (POSIX and Windows): its arguments go
// to it as they are, each as one argument (on Windows none may hold a quotation mark).
class SpawnedProgram {
public:
    SpawnedProgram(const std::filesystem::path& program,
                   const std::vector<std::filesystem::path>& arguments);
    SpawnedProgram(SpawnedProgram&& other) noexcept;
    SpawnedProgram& operator=(SpawnedProgram&&) = delete;
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;
    // Waits for the program if nobody did.
    ~SpawnedProgram();

    // Waits for the program to end: its exit code; -1 when it could not be started or was
    // ended by a signal.
    int Wait();

private:
    std::intptr_t process_;  // the process id or handle; -1 when there is none
    int exitCode_ = -1;
};

}  // namespace brennik::test
