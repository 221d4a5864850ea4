#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace brennik::platform {

// How long Spawn stays with the started process.
enum class SpawnWait {
    None,      // only until it has started
    Verdict,   // until it ends, but at most the verdict time
    UntilEnd,  // until it ends
};

// How a started process stood when Spawn returned.
struct SpawnOutcome {
    int startError = 0;  // errno of a start that failed; 0 when it started
    bool ended = false;  // it ended within the wait
    int waitStatus = 0;  // its wait status, when ended
};

// Runs argv[0] with arguments argv (no shell, no search of PATH) in a session of its
// own, so it outlives the caller. No zombie is left behind: a process still running
// when Spawn returns belongs to the system from then on.
SpawnOutcome Spawn(const std::vector<std::string>& argv, SpawnWait wait,
                   std::chrono::milliseconds verdictTime);

}  // namespace brennik::platform
