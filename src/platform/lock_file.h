#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace brennik::platform {

// The lock file that marks a save in progress for every computer sharing the folder:
// "<file>.saving" beside the settings file (beside the target of a link), made with
// create-new semantics, so that of two computers only one can make it, even where the
// system's locks stay on the computer that takes them (FUSE mounts: sshfs, Samba through
// FUSE). It names the computer, the process and the time; it is removed after the save.
inline constexpr std::u16string_view kLockFileEnd = u".saving";

// Who made a lock file, as its text says.
struct LockOwner {
    std::string computer;  // as ThisComputer() gives it
    unsigned long process = 0;
    std::int64_t madeAt = 0;  // milliseconds since 1970, the maker's clock
    std::uint64_t mark = 0;   // tells two locks of one process apart
    bool operator==(const LockOwner&) const = default;
};

// A lock file's text, and the owner it names (nothing for text that is not one).
std::string LockFileText(const LockOwner& owner);
std::optional<LockOwner> OwnerOfLockFile(std::string_view text);

// What a look at an existing lock file found.
enum class LockFileShape { Regular, DanglingLink, Link, NotAFile };
struct LockFileSeen {
    LockFileShape shape = LockFileShape::Regular;
    std::string text;
    std::int64_t modifiedAt = 0;  // milliseconds since 1970, the file's modification time
};

// How long a lock file stays another computer's save in progress (or, with a text that
// names nobody, anyone's; being written, say): no save lasts that long. One of this
// computer's stays as long as its process runs, unless it is older than kOwnLockLife
// (its process number was given to another program since).
inline constexpr std::chrono::seconds kForeignLockLife{10};
inline constexpr std::chrono::seconds kOwnLockLife{60};

// A lock file whose text names nobody may be one being written: it is taken for stale only
// once this panel has seen it so for this long as well (a network file system can give a
// file just made an old or no time).
inline constexpr std::chrono::milliseconds kUnreadableWatch{1000};

// Whether a lock file stands for a save in progress (Held), for none (Stale: it may be
// broken), or is no lock file of a panel at all (Foreign: a link, a folder; the user is
// asked to remove it). processEnded is asked only of this computer's processes; watched
// is how long this panel has seen the same text there.
enum class LockVerdict { Held, Stale, Foreign };
LockVerdict JudgeLockFile(const LockFileSeen& seen, std::string_view thisComputer, std::int64_t now,
                          std::chrono::milliseconds watched,
                          const std::function<bool(unsigned long)>& processEnded);

// Removes the lock file of the settings file at path if it is stale (a save killed in the
// middle, say); at a start, beside the temporary files. Failures are ignored.
void RemoveStaleLockFile(const std::u16string& path);

// This panel's lock file for the settings file at path, held until the object goes.
class LockFileHold {
public:
    // Makes the lock file, breaking a stale one (race-safe: it is renamed to a name of
    // this process's own, checked, and only then removed), and waits up to wait while
    // another computer's or process's lock file stands. Kind InUse, naming the computer,
    // when it still stood at the end; a lock file that is no panel's (a link, say) is
    // told with what to do. Where the folder cannot be written no lock file is made and
    // none is held: the replacement then reports the folder.
    static Result<LockFileHold> Take(const std::u16string& path, std::chrono::milliseconds wait);

    // A hold of nothing.
    LockFileHold() = default;
    LockFileHold(LockFileHold&& other) noexcept;
    LockFileHold& operator=(LockFileHold&& other) noexcept;
    LockFileHold(const LockFileHold&) = delete;
    LockFileHold& operator=(const LockFileHold&) = delete;
    ~LockFileHold();

    bool held() const { return !name_.empty(); }

    // Whether the lock file is still this panel's: another computer may have broken it
    // after a save that took longer than kForeignLockLife. Kind InUse when it is not.
    Status Confirm() const;

private:
    LockFileHold(std::u16string path, std::u16string name, std::string text)
        : path_(std::move(path)), name_(std::move(name)), text_(std::move(text)) {}

    std::u16string path_;  // the settings file, for messages
    std::u16string name_;  // the lock file; empty when none is held
    std::string text_;     // what this panel wrote in it
};

}  // namespace brennik::platform
