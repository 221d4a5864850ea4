// The taking, breaking and removing of the lock file, on top of each backend's few calls
// (lock_file_io.h).
#include "platform/lock_file.h"

#include <thread>
#include <utility>

#include "platform/file_check.h"
#include "platform/file_texts.h"
#include "platform/lock_file_io.h"
#include "platform/temporary_name.h"

namespace brennik::platform {
namespace {

constexpr std::chrono::milliseconds kLockPause{20};
constexpr std::chrono::milliseconds kSettleLook{5};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A name of this process's own beside the lock file, named like the temporary files of a
// replacement, so that a start removes it if this process ended before it did.
std::u16string AsideName(const std::u16string& name) {
    const auto number = static_cast<unsigned long>(
        std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
    const std::string rest =
        std::string(kTemporaryMark) + TemporaryNameRest(ThisComputer(), ThisProcess(), number);
    return name.substr(0, name.size() - kLockFileEnd.size()) +
           std::u16string(rest.begin(), rest.end());
}

// Takes the lock file at name away if it still holds text: renamed to a name of this
// process's own, looked at there, removed when it was the one meant; put back (never over
// a lock file made meanwhile) when it was not. Whether it was taken away.
bool TakeAway(const std::u16string& name, const std::string& text) {
    const std::u16string aside = AsideName(name);
    if (!MoveLockFile(name, aside, true)) {
        return false;
    }
    const std::optional<LockFileSeen> seen = SeeLockFile(aside);
    if (seen && seen->text == text) {
        RemoveLockFile(aside);
        return true;
    }
    if (!MoveLockFile(aside, name, false)) {
        RemoveLockFile(aside);  // its owner finds it gone before it replaces the file
    }
    return false;
}

// This panel's own lock file is removed where it still holds this panel's text: no other
// panel breaks it while this one saves (it is neither stale nor old), and a rename of it
// would be looked at through caches that can miss it (Samba through FUSE).
void Release(const std::u16string& name, const std::string& text) {
    const std::optional<LockFileSeen> seen = SeeLockFile(name);
    if (seen && seen->text == text) {
        RemoveLockFile(name);
    }
}

// Whether the lock file just made holds this panel's text, now and a moment later: Samba
// through FUSE lets two computers that create one name at the same instant both succeed,
// and the text written last then stands.
bool StillOurs(const std::u16string& name, const std::string& text) {
    for (int look = 0; look < 2; ++look) {
        if (look > 0) {
            std::this_thread::sleep_for(kSettleLook);
        }
        const std::optional<LockFileSeen> seen = SeeLockFile(name);
        if (!seen || seen->text != text) {
            return false;
        }
    }
    return true;
}

std::uint64_t NextMark() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::u16string LockFileName(const std::u16string& path) {
    return LockFileBase(path) + std::u16string(kLockFileEnd);
}

// What one try at taking the lock file says to do next.
enum class Next { Hold, NoLockFile, Fail, TryAgain, Wait };
struct Attempt {
    Next next;
    Status failure = Status::Ok();
};

// The taking of a lock file: the text this panel puts in it, how long it may wait, and what
// it has seen of another's lock file meanwhile.
class LockFileTaking {
public:
    LockFileTaking(const std::u16string& path, std::chrono::milliseconds wait)
        : path_(path),
          name_(LockFileName(path)),
          computer_(ThisComputer()),
          text_(LockFileText({computer_, ThisProcess(), Now(), NextMark()})),
          end_(std::chrono::steady_clock::now() + wait),
          watchedSince_(std::chrono::steady_clock::now()) {}

    const std::u16string& name() const { return name_; }
    const std::string& text() const { return text_; }
    bool Over() const { return std::chrono::steady_clock::now() >= end_; }

    // Makes the lock file, or else looks at the one that stands.
    Attempt Try() {
        const Status made = CreateLockFile(name_, text_);
        if (made) {
            // Made at the same instant elsewhere too, the other's text may stand.
            return {StillOurs(name_, text_) ? Next::Hold : Next::Wait};
        }
        if (made.kind() == kOutOfReach) {
            return {Next::NoLockFile};
        }
        if (made.kind() == kBusy) {
            return {Next::Wait};
        }
        if (made.kind() != ErrorKind::AlreadyExists) {
            return {Next::Fail,
                    Status::Failure(made.kind(), CannotLockText(path_, made.message()))};
        }
        const std::optional<LockFileSeen> seen = SeeLockFile(name_);
        if (!seen) {
            return {Next::TryAgain};  // removed meanwhile
        }
        return LookAt(*seen);
    }

    // Kind InUse, naming the other computer when the lock file last seen was one's.
    Status TimedOut() const {
        return Status::Failure(ErrorKind::InUse,
                               holder_ && holder_->computer != computer_
                                   ? SavedOnAnotherComputerText(path_, holder_->computer)
                                   : LockedByAnotherPanelText(path_));
    }

private:
    Attempt LookAt(const LockFileSeen& seen) {
        if (seen.text == text_) {
            return {Next::Hold};  // this panel's, looked at late
        }
        switch (JudgeLockFile(seen, computer_, Now(), Watched(seen.text), ProcessEnded)) {
            case LockVerdict::Foreign: {
                const bool dangling = seen.shape == LockFileShape::DanglingLink;
                return {Next::Fail,
                        Status::Failure(dangling ? ErrorKind::DanglingLink : ErrorKind::NotAFile,
                                        ForeignLockFileText(path_, name_, dangling))};
            }
            case LockVerdict::Stale:
                TakeAway(name_, seen.text);
                return {Next::TryAgain};
            case LockVerdict::Held:
                break;
        }
        holder_ = OwnerOfLockFile(seen.text);
        return {Next::Wait};
    }

    // How long the same text has stood there.
    std::chrono::milliseconds Watched(const std::string& text) {
        const auto now = std::chrono::steady_clock::now();
        if (text != watchedText_) {
            watchedText_ = text;
            watchedSince_ = now;
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - watchedSince_);
    }

    const std::u16string& path_;
    const std::u16string name_;
    const std::string computer_;
    const std::string text_;
    const std::chrono::steady_clock::time_point end_;
    std::optional<LockOwner> holder_;
    std::string watchedText_;
    std::chrono::steady_clock::time_point watchedSince_;
};

}  // namespace

void RemoveStaleLockFile(const std::u16string& path) {
    const std::u16string name = LockFileName(path);
    const std::optional<LockFileSeen> seen = SeeLockFile(name);
    // At a start a lock file is looked at once: one that names nobody is left to a save.
    if (seen && JudgeLockFile(*seen, ThisComputer(), Now(), std::chrono::milliseconds::zero(),
                              ProcessEnded) == LockVerdict::Stale) {
        TakeAway(name, seen->text);
    }
}

Result<LockFileHold> LockFileHold::Take(const std::u16string& path,
                                        std::chrono::milliseconds wait) {
    LockFileTaking taking(path, wait);
    for (;;) {
        const Attempt attempt = taking.Try();
        switch (attempt.next) {
            case Next::Hold:
                return LockFileHold(path, taking.name(), taking.text());
            case Next::NoLockFile:
                return LockFileHold();
            case Next::Fail:
                return attempt.failure;
            case Next::TryAgain:
                break;
            case Next::Wait:
                if (taking.Over()) {
                    return taking.TimedOut();
                }
                std::this_thread::sleep_for(kLockPause);
                break;
        }
    }
}

LockFileHold::LockFileHold(LockFileHold&& other) noexcept
    : path_(std::move(other.path_)),
      name_(std::exchange(other.name_, std::u16string())),
      text_(std::move(other.text_)) {}

LockFileHold& LockFileHold::operator=(LockFileHold&& other) noexcept {
    if (this != &other) {
        if (held()) {
            Release(name_, text_);
        }
        path_ = std::move(other.path_);
        name_ = std::exchange(other.name_, std::u16string());
        text_ = std::move(other.text_);
    }
    return *this;
}

LockFileHold::~LockFileHold() {
    if (held()) {
        Release(name_, text_);
    }
}

Status LockFileHold::Confirm() const {
    if (!held()) {
        return Status::Ok();
    }
    const std::optional<LockFileSeen> seen = SeeLockFile(name_);
    if (seen && seen->shape == LockFileShape::Regular && seen->text == text_) {
        return Status::Ok();
    }
    return Status::Failure(ErrorKind::InUse, LockBrokenText(path_));
}

Result<FileLock> FileLock::WithLockFile(FileLock lock, const std::u16string& path,
                                        std::chrono::steady_clock::time_point end) {
    const auto left = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   end - std::chrono::steady_clock::now()),
                               std::chrono::milliseconds::zero());
    Result<LockFileHold> lockFile = LockFileHold::Take(path, left);
    if (!lockFile) {
        return lockFile.status();
    }
    lock.lockFile_ = std::move(lockFile).value();
    return lock;
}

}  // namespace brennik::platform
