/*
 * Starts a program from the running one's own folder with posix_spawn and keeps its process id in
 * process_ until waitpid has collected it. Kill leaves process_ set, so Wait must still follow;
 * Wait resets it, after which both do nothing.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "spawned_program.h"

extern char** environ;

namespace brennik::test {
namespace {

std::filesystem::path ThisProgramsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

SpawnedProgram::SpawnedProgram(const char* name,
                               const std::vector<std::filesystem::path>& arguments) {
    const std::string program = (ThisProgramsFolder() / name).string();
    std::vector<std::string> texts{program};
    for (const std::filesystem::path& argument : arguments) {
        texts.push_back(argument.string());
    }
    // The pointers lead into the strings of texts, so they are taken only once texts has stopped
    // growing: a later push_back could move them.
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0) {
        process_ = child;
    }
}

SpawnedProgram::~SpawnedProgram() {
    Kill();
    Wait();
}

void SpawnedProgram::Kill() {
    if (started()) {
        ::kill(static_cast<pid_t>(process_), SIGKILL);
    }
}

int SpawnedProgram::Wait() {
    if (!started()) {
        return -1;
    }
    int status = 0;
    ::waitpid(static_cast<pid_t>(process_), &status, 0);
    process_ = kNone;
    // A child ended by SIGKILL has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace brennik::test
