#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

namespace brennik::test {

// What a test runs in a child process of its own (POSIX): as another user, under a limit, or
// where it could hang.

inline constexpr uid_t kNobody = 65534;  // the user nobody, and its group

// Exit codes of a child: the check held or not, or the child could not be prepared.
inline constexpr int kAsExpected = 0;
inline constexpr int kNotAsExpected = 10;
inline constexpr int kCannotPrepare = 120;

// Runs prepare, then body, in a child process that an alarm ends after a minute. Its exit
// code: kCannotPrepare when prepare failed, else what body returned; -1 when it ended by a
// signal (a hang included).
int ExitCodeInChild(const std::function<bool()>& prepare, const std::function<int()>& body);

// The same with a check: kAsExpected when it held, kNotAsExpected when not.
int CheckInChild(const std::function<bool()>& prepare, const std::function<bool()>& check);

// Gives up root's rights for the user nobody, in the group nobody and the given
// supplementary groups; false when that cannot be done (not root, say).
bool BecomeNobody(const std::vector<gid_t>& groups = {});

}  // namespace brennik::test
