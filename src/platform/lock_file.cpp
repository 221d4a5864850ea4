// The lock file's text, its rules, and the taking, breaking and removing of it, on top of
// each backend's few calls (lock_file_io.h).
#include "platform/lock_file.h"

#include <charconv>
#include <thread>
#include <utility>

#include "platform/file_check.h"
#include "platform/file_texts.h"
#include "platform/lock_file_io.h"
#include "platform/temporary_name.h"

namespace brennik::platform {
namespace {

constexpr std::string_view kFirstLine = "Brennik save lock";
constexpr std::chrono::milliseconds kLockPause{20};
constexpr std::chrono::milliseconds kSettleLook{5};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The value of the line "key: value" in text, if there is one.
std::optional<std::string_view> Field(std::string_view text, std::string_view key) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.size() > key.size() + 1 && line.starts_with(key) && line[key.size()] == ':') {
            std::string_view value = line.substr(key.size() + 1);
            while (value.starts_with(' ')) {
                value.remove_prefix(1);
            }
            return value;
        }
        start = end + 1;
    }
    return std::nullopt;
}

template <typename Number>
std::optional<Number> NumberIn(std::string_view text, std::string_view key) {
    const std::optional<std::string_view> value = Field(text, key);
    Number number{};
    if (!value) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size()) {
        return std::nullopt;
    }
    return number;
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

}  // namespace

std::string LockFileText(const LockOwner& owner) {
    return std::string(kFirstLine) + "\ncomputer: " + owner.computer +
           "\nprocess: " + std::to_string(owner.process) +
           "\nmade: " + std::to_string(owner.madeAt) + "\nmark: " + std::to_string(owner.mark) +
           "\n";
}

std::optional<LockOwner> OwnerOfLockFile(std::string_view text) {
    if (!text.starts_with(std::string(kFirstLine) + "\n")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> computer = Field(text, "computer");
    const auto process = NumberIn<unsigned long>(text, "process");
    const auto madeAt = NumberIn<std::int64_t>(text, "made");
    const auto mark = NumberIn<std::uint64_t>(text, "mark");
    if (!computer || computer->empty() || !process || !madeAt || !mark) {
        return std::nullopt;
    }
    return LockOwner{std::string(*computer), *process, *madeAt, *mark};
}

LockVerdict JudgeLockFile(const LockFileSeen& seen, std::string_view thisComputer, std::int64_t now,
                          std::chrono::milliseconds watched,
                          const std::function<bool(unsigned long)>& processEnded) {
    if (seen.shape != LockFileShape::Regular) {
        return LockVerdict::Foreign;
    }
    const auto older = [now](std::int64_t since, std::chrono::seconds life) {
        return now - since >= std::chrono::milliseconds(life).count();
    };
    const std::optional<LockOwner> owner = OwnerOfLockFile(seen.text);
    if (!owner) {
        return older(seen.modifiedAt, kForeignLockLife) && watched >= kUnreadableWatch
                   ? LockVerdict::Stale
                   : LockVerdict::Held;
    }
    if (owner->computer == thisComputer) {
        return processEnded(owner->process) || older(owner->madeAt, kOwnLockLife)
                   ? LockVerdict::Stale
                   : LockVerdict::Held;
    }
    return older(owner->madeAt, kForeignLockLife) ? LockVerdict::Stale : LockVerdict::Held;
}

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
    const std::u16string name = LockFileName(path);
    const std::string computer = ThisComputer();
    const std::string text = LockFileText({computer, ThisProcess(), Now(), NextMark()});
    const auto end = std::chrono::steady_clock::now() + wait;
    std::optional<LockOwner> holder;
    std::string watchedText;
    auto watchedSince = std::chrono::steady_clock::now();
    for (;;) {
        const Status made = CreateLockFile(name, text);
        if (made && StillOurs(name, text)) {
            return LockFileHold(path, name, text);
        }
        if (made) {
            std::this_thread::sleep_for(kLockPause);  // made at once elsewhere too: the other's
            continue;
        }
        if (made.kind() == kOutOfReach) {
            return LockFileHold();
        }
        const bool passing = made.kind() == kBusy && std::chrono::steady_clock::now() < end;
        if (passing) {
            std::this_thread::sleep_for(kLockPause);
            continue;
        }
        if (made.kind() != ErrorKind::AlreadyExists) {
            return Status::Failure(made.kind(), CannotLockText(path, made.message()));
        }
        const std::optional<LockFileSeen> seen = SeeLockFile(name);
        if (!seen) {
            continue;  // removed meanwhile
        }
        if (seen->text == text) {
            return LockFileHold(path, name, text);  // this panel's, looked at late
        }
        const auto now = std::chrono::steady_clock::now();
        if (seen->text != watchedText) {
            watchedText = seen->text;
            watchedSince = now;
        }
        const auto watched =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - watchedSince);
        switch (JudgeLockFile(*seen, computer, Now(), watched, ProcessEnded)) {
            case LockVerdict::Foreign:
                return Status::Failure(
                    seen->shape == LockFileShape::DanglingLink ? ErrorKind::DanglingLink
                                                               : ErrorKind::NotAFile,
                    ForeignLockFileText(path, name, seen->shape == LockFileShape::DanglingLink));
            case LockVerdict::Stale:
                TakeAway(name, seen->text);
                continue;
            case LockVerdict::Held:
                holder = OwnerOfLockFile(seen->text);
                break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return Status::Failure(ErrorKind::InUse,
                                   holder && holder->computer != computer
                                       ? SavedOnAnotherComputerText(path, holder->computer)
                                       : LockedByAnotherPanelText(path));
        }
        std::this_thread::sleep_for(kLockPause);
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
