#include "store/settings_update.h"

#include <thread>

#include "platform/file_check.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

bool EndsRecord(std::string_view record) {
    return record.ends_with('\n') || record.ends_with('\r') || record.ends_with(',');
}

void Sleep(const SettlePolicy& settle) {
    if (settle.sleep) {
        settle.sleep(settle.interval);
    } else {
        std::this_thread::sleep_for(settle.interval);
    }
}

bool Unsettled(const SettingsRecords& records, int knownRecords) {
    return !records.steady || records.count < knownRecords;
}

// Whether the file still holds what found read. Its identity cannot tell an in-place
// rewrite of the same size within the same second where the file system keeps coarse
// times (sshfs), so the bytes are compared too, just before the replacement.
bool StillAsRead(const std::u16string& path, const SettingsRecords& found) {
    const Result<SettingsRecords> now = ReadSettingsFile(path, {}, true);
    if (!now) {
        return false;
    }
    const SettingsRecords& records = now.value();
    return records.encoding == found.encoding && records.count == found.count &&
           records.raw == found.raw && records.tail == found.tail && records.ids == found.ids &&
           records.captions == found.captions && records.paths == found.paths;
}

Status RefusedAtOnce(const std::u16string& path) {
    const Result<platform::ReadableFile> opened = platform::ReadableFile::Open(path);
    const ErrorKind kind = opened.status().kind();
    if (opened || kind == ErrorKind::NotFound) {
        return Status::Ok();
    }
    return Status::Failure(kind, CannotReadMessage(path, opened.status().message()));
}

bool ReadAgain(const Status& replaced) {
    return replaced.kind() == ErrorKind::Changed || replaced.kind() == ErrorKind::AlreadyExists;
}

}  // namespace

std::string PlannedBytes(const PlannedFile& planned) {
    std::string bytes;
    for (int k = 0; k < kSlotCount; ++k) {
        const std::string& record = planned.records[static_cast<std::size_t>(k)];
        bytes += record;
        const bool tailGoesOn = k == kSlotCount - 1 && !planned.tail.empty();
        if (!EndsRecord(record) && !tailGoesOn) {
            bytes += "\r\n";
        }
    }
    bytes += planned.tail;
    return FileBytesOf(bytes, planned.encoding);
}

Result<SettingsRecords> ReadSettled(const std::u16string& path, int knownRecords,
                                    const SettlePolicy& settle, bool withTail) {
    Result<SettingsRecords> read = ReadSettingsFile(path, {}, withTail);
    for (auto waited = std::chrono::milliseconds::zero();
         read && Unsettled(read.value(), knownRecords) && waited < settle.limit;
         waited += settle.interval) {
        Sleep(settle);
        read = ReadSettingsFile(path, {}, withTail);
    }
    return read;
}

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
        if (!planned) {
            return planned;
        }
        if (options.beforeReplace) {
            options.beforeReplace();
        }
        platform::ReplaceCheck check;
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

Status PlanRecord(PlannedFile& planned, int k, std::u16string_view path,
                  const std::array<std::u16string_view, 3>& fields) {
    const Result<std::string> record = RecordBytes(fields, planned.encoding, path);
    if (!record) {
        return record.status();
    }
    const auto at = static_cast<std::size_t>(k);
    planned.records[at] = record.value();
    planned.ids[at] = fields[0];
    planned.captions[at] = fields[1];
    planned.paths[at] = fields[2];
    return Status::Ok();
}

void KeepRecord(PlannedFile& planned, const SettingsRecords& found, int k) {
    const auto at = static_cast<std::size_t>(k);
    planned.records[at] = found.raw[at];
    planned.ids[at] = found.ids[at];
    planned.captions[at] = found.captions[at];
    planned.paths[at] = found.paths[at];
}

}  // namespace brennik
