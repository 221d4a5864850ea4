#include "store/settings_update.h"

#include "platform/file_check.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "store/settle.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// Whether the file still holds what found read. Its identity cannot tell an in-place
// rewrite of the same size within the same second where the file system keeps coarse
// times (sshfs), so the bytes are compared too, just before the replacement.
bool StillAsRead(const std::u16string& path, const SettingsRecords& found) {
    const Result<SettingsRecords> now = ReadSettingsFile(path, {}, true);
    if (!now) {
        return false;
    }
    return now.value().encoding == found.encoding && now.value().text == found.text;
}

// A missing file passes, since the update may create it.
Status RefusedAtOnce(const std::u16string& path) {
    const Result<platform::ReadableFile> opened = platform::ReadableFile::Open(path);
    const ErrorKind kind = opened.status().kind();
    if (opened || kind == ErrorKind::NotFound) {
        return Status::Ok();
    }
    return Status::Failure(kind, CannotReadMessage(path, opened.status().message()));
}

// These two kinds answer the two checks of UpdateSettingsFile: Changed for an expected identity,
// AlreadyExists for createOnly.
bool ReadAgain(const Status& replaced) {
    return replaced.kind() == ErrorKind::Changed || replaced.kind() == ErrorKind::AlreadyExists;
}

}  // namespace

Result<PlannedFile> UpdateSettingsFile(const std::u16string& path, int knownRecords,
                                       const StoreOptions& options, const Plan& plan) {
    // What is no settings file at all (a FIFO, a device, a dangling link) is refused before
    // a lock file is made beside it.
    if (const Status refused = RefusedAtOnce(path); !refused) {
        return refused;
    }
    const Result<platform::FileLock> lock = platform::FileLock::Acquire(path, options.lockWait);
    if (!lock) {
        return lock.status();
    }
    for (int round = 1;; ++round) {
        const Result<SettingsRecords> found = ReadSettled(path, knownRecords, options.settle, true);
        if (!found && found.status().kind() != ErrorKind::NotFound) {
            return found.status();
        }
        Result<PlannedFile> planned = plan(found ? &found.value() : nullptr);
        if (!planned || !planned.value().changes) {
            return planned;
        }
        if (options.beforeReplace) {
            options.beforeReplace();
        }
        platform::ReplaceCheck check;
        check.beforeRename = options.beforeRename;
        if (found) {
            check.expected = found.value().identity;
            check.oldAsRead = [&found](const std::u16string& old) {
                return StillAsRead(old, found.value());
            };
        } else {
            check.createOnly = true;
        }
        if (Status held = lock.value().Confirm(); !held) {
            return held;
        }
        const bool unchanged = !found || StillAsRead(path, found.value());
        const Status replaced =
            unchanged ? platform::ReplaceFileContents(path, PlannedBytes(planned.value()), check)
                      : Status::Failure(ErrorKind::Changed, KeptChangingMessage(path));
        if (replaced) {
            return planned;
        }
        if (!ReadAgain(replaced)) {
            return replaced;
        }
        if (round >= options.replaceRounds) {
            return Status::Failure(ErrorKind::Changed, KeptChangingMessage(path));
        }
    }
}

}  // namespace brennik
