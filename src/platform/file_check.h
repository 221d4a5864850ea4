#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/status.h"

namespace brennik::platform {

// What a look at a file saw of it: enough to tell afterwards whether another program
// replaced or rewrote it since (device and file number, size, time of the last change).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t changeTime = 0;  // nanoseconds; the status change time where there is one
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path now, links followed; nothing when no file has the name.
Result<std::optional<FileIdentity>> IdentityOf(const std::u16string& path);

// The lock that panels take around every read-merge-replace of the settings file at path,
// so that two saves never overlap. Advisory: it keeps out other panels, not other programs.
// It lies on a lock file "<file>.lock" beside the file (beside the target of a link), which
// stays. Held until the object is destroyed, or the process ends.
class FileLock {
public:
    // Waits up to wait for the lock; kind InUse, with a message naming the file, when
    // another panel held it all that time. Where no lock file can be made because the
    // folder cannot be written (or is missing), or the file system has no locks, the lock
    // is not held and the save goes on: the replacement then reports what it cannot do.
    static Result<FileLock> Acquire(const std::u16string& path, std::chrono::milliseconds wait);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Whether the lock is held (see Acquire for when it is not).
    bool held() const { return handle_ != -1; }

private:
    explicit FileLock(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_;  // the system's descriptor or handle; -1 when there is none
};

}  // namespace brennik::platform
