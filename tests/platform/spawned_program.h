#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brennik::test {

// A test program started beside the running one and not waited for (a second process that
// holds a lock, say), one implementation per system.
class SpawnedProgram {
public:
    // Starts the program named name (without ".exe") from this test program's folder.
    SpawnedProgram(const char* name, const std::vector<std::filesystem::path>& arguments);
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;
    // Kills it if it still runs.
    ~SpawnedProgram();

    bool started() const { return process_ != kNone; }
    // Ends it at once, as a crash or a kill from outside would.
    void Kill();
    // Waits for its end: its exit code, -1 when it was killed or never started.
    int Wait();

private:
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t process_ = kNone;
};

}  // namespace brennik::test
