#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/lock_file.h"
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
// Two locks: the system's on a file "<file>.lock" beside the file (beside the target of a
// link), which stays (flock, or a POSIX record lock of the open file where the file system
// hands those to its server: NFS, SMB; LockFileEx on Windows); and the lock file
// "<file>.saving" (lock_file.h), made for the save and removed after it, which keeps
// computers apart where the system's locks stay on the computer (FUSE mounts). Held until
// the object is destroyed; the system's lock also when the process ends.
class FileLock {
public:
    // Waits up to wait for the lock; kind InUse, with a message naming the file (and the
    // other computer, when it is one), when another panel held it all that time; a lock
    // file that is a link or a folder is told with what to do. Where no lock file can be made
    // because the folder cannot be written (or is missing), or the file system has no locks, the
    // lock is not held and the save goes on: the replacement then reports what it cannot do.
    static Result<FileLock> Acquire(const std::u16string& path, std::chrono::milliseconds wait);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Whether the lock is held (see Acquire for when it is not).
    bool held() const { return handle_ != -1 || lockFile_.held(); }

    // Whether the lock file is still this panel's, just before the file is replaced.
    Status Confirm() const { return lockFile_.Confirm(); }

private:
    explicit FileLock(std::intptr_t handle) : handle_(handle) {}

    // Adds the lock file to the system's lock just taken (or to none, where the file
    // system has no locks), waiting until end at most.
    static Result<FileLock> WithLockFile(FileLock lock, const std::u16string& path,
                                         std::chrono::steady_clock::time_point end);

    std::intptr_t handle_;   // the system's descriptor or handle; -1 when there is none
    LockFileHold lockFile_;  // released first: the lock file goes while the lock is held
};

}  // namespace brennik::platform
