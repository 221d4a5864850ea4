/*
 * Runs test code in a forked child that reports through its exit code and leaves by _exit, so
 * destructors of objects copied from the parent do not run there.
 */
#include "support/child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brennik::test {

int ExitCodeInChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        ::_exit(prepare() ? body() : kCannotPrepare);
    }
    int result = 0;
    ::waitpid(child, &result, 0);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

int CheckInChild(const std::function<bool()>& prepare, const std::function<bool()>& check) {
    return ExitCodeInChild(prepare, [&check] { return check() ? kAsExpected : kNotAsExpected; });
}

bool BecomeNobody(const std::vector<gid_t>& groups) {
    // setuid comes last: once root's rights are gone, the groups can no longer be changed.
    return ::geteuid() == 0 && ::setgroups(groups.size(), groups.data()) == 0 &&
           ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace brennik::test
