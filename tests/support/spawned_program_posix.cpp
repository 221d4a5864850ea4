/*
 * Starts and awaits a child process with posix_spawn and waitpid. The constructor stores the
 * process id, and Wait collects the child once and keeps its exit code for later calls. An id of
 * -1 means there is nothing to wait for: the start failed, the child was collected, or the object
 * was moved from.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "support/spawned_program.h"

extern char** environ;

namespace brennik::test {

std::filesystem::path ThisProgramsFolder() {
    // On Linux this link points to the running executable; read_symlink throws if it cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

SpawnedProgram::SpawnedProgram(const std::filesystem::path& program,
                               const std::vector<std::filesystem::path>& arguments)
    : process_(-1) {
    std::vector<std::string> texts{program.string()};
    for (const std::filesystem::path& argument : arguments) {
        texts.push_back(argument.string());
    }
    std::vector<char*> argv;
    // Pointers are taken only once texts is complete, since a growing vector may move its strings
    // and leave earlier pointers dangling.
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, texts.front().c_str(), nullptr, nullptr, argv.data(), environ) == 0) {
        process_ = child;
    }
}

SpawnedProgram::SpawnedProgram(SpawnedProgram&& other) noexcept
    : process_(other.process_), exitCode_(other.exitCode_) {
    // Keeps the source's destructor from waiting for a child it no longer owns.
    other.process_ = -1;
}

SpawnedProgram::~SpawnedProgram() {
    Wait();
}

int SpawnedProgram::Wait() {
    if (process_ == -1) {
        return exitCode_;
    }
    int status = 0;
    pid_t ended = 0;
    do {
        // A signal handled by the test program can interrupt the wait with EINTR; the child is
        // still running then, so the wait starts again.
        ended = ::waitpid(static_cast<pid_t>(process_), &status, 0);
    } while (ended == -1 && errno == EINTR);
    exitCode_ = ended != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The system may reuse the id once the child is collected, so it must not be waited for again.
    // After an exit with 3, each further Wait returns the stored 3.
    process_ = -1;
    return exitCode_;
}

}  // namespace brennik::test
