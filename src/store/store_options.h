#pragma once

#include <chrono>
#include <functional>

namespace brennik {

// How long a read waits for a settings file that another program is rewriting (found
// cut short, or changing while it was read): it looks again every interval until it has
// settled or limit has passed, and then takes it as it is. sleep waits; empty for the
// thread's own sleep (tests pass one that only counts).
struct SettlePolicy {
    std::chrono::milliseconds interval{100};
    std::chrono::milliseconds limit{1000};
    std::function<void(std::chrono::milliseconds)> sleep;
};

// How the store's operations deal with a settings file that other programs and panels
// share.
struct StoreOptions {
    SettlePolicy settle;
    // How long a save or drop waits for another panel's save to end.
    std::chrono::milliseconds lockWait{3000};
    // How many times a save or drop reads and merges again when the file changed between
    // its read and its replacement.
    int replaceRounds = 3;
    // Called after a save or drop has read and merged the file, just before it replaces
    // it (and before the start-up creates a missing file): the seam where a test changes
    // the file in between.
    std::function<void()> beforeReplace;
    // Called after the last look at the file's identity, just before the new file takes its
    // place (platform::ReplaceCheck::beforeRename): where a test rewrites the file unseen by
    // its identity, as on a file system with coarse times.
    std::function<void()> beforeRename;
};

}  // namespace brennik
