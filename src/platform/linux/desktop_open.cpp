/*
 * Turns UTF-16 targets into UTF-8 argument lists and runs them through the caller's
 * ProcessStarter, either as a program or by way of xdg-open. Both routes convert all text before
 * anything starts and check the start error before they look at how the process ended. They differ
 * in what a non-zero exit means: a failure for the opener, a plain result for a program.
 */
#include "platform/linux/desktop_open.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/desktop_texts.h"
#include "platform/linux/utf8_text.h"

namespace brennik::platform {

namespace {

constexpr char16_t kOpenerName[] = u"xdg-open";

// stat follows links, so a link to a program counts as one. The regular-file test keeps folders
// out, whose execute bit means permission to search them.
bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// The first executable "xdg-open" in the folders of PATH. Empty entries, which would
// mean the current folder, are passed over.
std::optional<std::string> FindOpener() {
    const char* found = std::getenv("PATH");
    const std::string path = found ? found : "";
    std::size_t start = 0;
    // For "/a:/b" (size 5) start goes 0, 3, 6: the last entry ends at the size, and the step past
    // it ends the loop. An unset PATH makes one pass over an empty entry and finds nothing.
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > start) {
            const std::string candidate = path.substr(start, end - start) + "/xdg-open";
            if (IsExecutableFile(candidate)) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

// A relative path that begins with "-" would read as an option: "./-x" names the same file.
std::string Unambiguous(std::string path) {
    return (!path.empty() && path.front() == '-') ? "./" + path : path;
}

// An opener still running when the wait is over counts as success, as it may stay alive with the
// program it opened. Death by a signal counts as failure.
bool EndedWell(const SpawnOutcome& outcome) {
    return !outcome.ended ||
           (WIFEXITED(outcome.waitStatus) && WEXITSTATUS(outcome.waitStatus) == 0);
}

// A process ended by a signal has no exit code, so it gets 128 plus the signal number, as shells
// do: signal 9 gives 137.
std::int32_t ExitCode(const SpawnOutcome& outcome) {
    if (!outcome.ended) {
        return 0;
    }
    return WIFEXITED(outcome.waitStatus) ? WEXITSTATUS(outcome.waitStatus)
                                         : 128 + WTERMSIG(outcome.waitStatus);
}

}  // namespace

// Text that cannot be converted counts as not executable; no error is reported from here.
bool IsExecutableFile(std::u16string_view target) {
    const auto path = Utf8ForSystem(target);
    return path && IsExecutableFile(*path);
}

Result<std::int32_t> OpenWithDesktop(ProcessStarter& starter, std::u16string_view target,
                                     SpawnWait wait) {
    const auto argument = Utf8ForSystem(target);
    if (!argument) {
        return Status::Failure(UnusableTextText());
    }
    const auto opener = FindOpener();
    if (!opener) {
        return Status::Failure(OpenerMissingText());
    }
    const SpawnOutcome outcome =
        starter.Start({*opener, Unambiguous(*argument)}, wait, kVerdictTime);
    if (outcome.startError != 0) {
        return Status::Failure(StartFailedText(kOpenerName, outcome.startError));
    }
    if (!EndedWell(outcome)) {
        return Status::Failure(OpenerEndedBadlyText(outcome.waitStatus));
    }
    return std::int32_t{0};
}

Result<std::int32_t> StartExecutable(ProcessStarter& starter, std::u16string_view program,
                                     std::optional<std::u16string_view> argument, SpawnWait wait) {
    const auto file = Utf8ForSystem(program);
    std::optional<std::string> text;
    if (argument) {
        text = Utf8ForSystem(*argument);
    }
    // Testing argument as well as text tells an argument that failed to convert from one that was
    // not given.
    if (!file || (argument && !text)) {
        return Status::Failure(UnusableTextText());
    }
    std::vector<std::string> argv{Unambiguous(*file)};
    // The argument goes through unchanged, even with a leading "-", because it may well be meant
    // as an option.
    if (text) {
        argv.push_back(*text);
    }
    const SpawnOutcome outcome = starter.Start(argv, wait, kVerdictTime);
    if (outcome.startError != 0) {
        return Status::Failure(StartFailedText(program, outcome.startError));
    }
    return ExitCode(outcome);
}

}  // namespace brennik::platform
