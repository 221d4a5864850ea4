// The checks around a save on POSIX systems: a file's identity from stat, and the panels'
// lock on a lock file beside the settings file (the settings file itself is replaced by
// rename at each save, so a lock on it would not outlast the save): an flock, or where the
// file system hands record locks to its server (NFS, SMB) a record lock of the open file
// (F_OFD_SETLK) that reaches the other computers; then the lock file of lock_file.h.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/file_check.h"
#include "platform/file_read.h"
#include "platform/file_texts.h"
#include "platform/linux/file_identity_posix.h"
#include "platform/linux/fresh_attributes.h"
#include "platform/native_path.h"
#include "platform/retry.h"
#include "platform/system_error_text.h"

namespace brennik::platform {
namespace {

constexpr std::chrono::milliseconds kLockPause{20};
constexpr int kNoDescriptor = -1;

// "<file>.lock" beside the file a link leads to, or beside the name itself when it leads
// nowhere yet.
std::string LockFileName(const std::u16string& path) {
    const std::string given = NativePath(path).string();
    char resolved[PATH_MAX];
    return std::string(::realpath(given.c_str(), resolved) != nullptr ? resolved : given.c_str()) +
           ".lock";
}

// Who may open a new lock file: everyone may read it (an flock needs no more), and those
// who may write the folder may write it as well (NFS turns an flock into a lock that needs
// a descriptor open for writing).
mode_t LockFileMode(const std::string& lockName) {
    const std::size_t slash = lockName.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : lockName.substr(0, slash);
    struct stat info {};
    mode_t mode = 0644;
    if (::stat(folder.c_str(), &info) == 0) {
        mode |= (info.st_mode & S_IWGRP) != 0 ? 0060 : 0;
        mode |= (info.st_mode & S_IWOTH) != 0 ? 0006 : 0;
    }
    return mode;
}

// Opens the lock file, making it when it is missing (or opened when another mount made it
// first); kNoDescriptor with errno set.
int OpenLockFile(const std::string& name) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = ::open(name.c_str(), O_RDWR | kFlags);
        if (fd >= 0 || (errno != ENOENT && errno != EACCES && errno != EROFS)) {
            return fd;
        }
        if (errno != ENOENT) {
            return ::open(name.c_str(), O_RDONLY | kFlags);
        }
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0600);
        if (fd >= 0) {
            ::fchmod(fd, LockFileMode(name));
            return fd;
        }
        const int error = errno;
        if (error != EEXIST && !CreateLostToAnother(name.c_str(), error)) {
            errno = error;
            return fd;
        }
    }
    errno = EEXIST;
    return kNoDescriptor;
}

// A lock file that cannot be made where the settings file cannot be replaced either
// (a folder that is missing, read-only or not ours to write): the save goes on without
// the lock, and the replacement reports the folder.
bool OutOfReach(int error) {
    return error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM ||
           error == EROFS;
}

// File systems whose record locks are the server's, so that they keep panels on other
// computers out (an flock is the server's on NFS as well, and on SMB only with recent
// kernels): NFS, SMB 1, 2 and 3.
bool LocksReachTheServer(int fd) {
    constexpr long kNfs = 0x6969;
    constexpr long kSmb = 0x517B;
    constexpr long kCifs = 0xFF534D42;
    constexpr long kSmb2 = 0xFE534D42;
    struct statfs info {};
    if (::fstatfs(fd, &info) != 0) {
        return false;
    }
    const long type = static_cast<long>(info.f_type);
    return type == kNfs || type == kSmb || type == kCifs || type == kSmb2;
}

// One try at the lock: 0 or errno (EWOULDBLOCK while another holds it). A record lock of
// the open file needs it open for writing.
int TryLock(int fd, bool recordLock) {
    if (!recordLock) {
        return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    }
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) {
        return 0;
    }
    return errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : errno;
}

// The lock file is a link (O_NOFOLLOW refused it): the user is told to remove it.
std::optional<Status> LinkInPlace(const std::u16string& path, const std::string& lockName,
                                  int error) {
    struct stat info {};
    if (error != ELOOP || ::lstat(lockName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return std::nullopt;
    }
    const bool dangling = ::stat(lockName.c_str(), &info) != 0;
    return Status::Failure(dangling ? ErrorKind::DanglingLink : ErrorKind::NotAFile,
                           ForeignLockFileText(path, TextFromNativePath(lockName), dangling));
}

// A file system without locks (some FUSE file systems): the save goes on without one.
bool LocksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL ||
           error == ENOSYS || error == EBADF;
}

}  // namespace

FileIdentity IdentityOfStat(const struct stat& info) {
    return FileIdentity{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

Result<std::optional<FileIdentity>> IdentityOf(const std::u16string& path) {
    struct stat info {};
    const int error = StatFresh(NativePath(path).c_str(), info);
    if (error == 0) {
        return std::optional(IdentityOfStat(info));
    }
    if (error == ENOENT || error == ENOTDIR) {
        return std::optional<FileIdentity>{};
    }
    return Status::Failure(KindOfErrno(error), CannotExamineText(path, DescribeErrno(error)));
}

Result<FileIdentity> ReadableFile::Identity() const {
    struct stat info {};
    if (::fstat(static_cast<int>(handle_), &info) != 0) {
        const int error = errno;
        return Status::Failure(KindOfErrno(error), DescribeErrno(error));
    }
    return IdentityOfStat(info);
}

Result<FileLock> FileLock::Acquire(const std::u16string& path, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    const std::string lockName = LockFileName(path);
    const int fd = OpenLockFile(lockName);
    if (fd < 0) {
        const int error = errno;
        if (OutOfReach(error)) {
            return FileLock(kNoDescriptor);
        }
        if (std::optional<Status> link = LinkInPlace(path, lockName, error)) {
            return *link;
        }
        return Status::Failure(KindOfErrno(error), CannotLockText(path, DescribeErrno(error)));
    }
    FileLock lock(fd);
    const bool recordLock = LocksReachTheServer(fd);
    int error = 0;
    const bool settled = RetryFor(wait, kLockPause, [&] {
        error = TryLock(fd, recordLock);
        return error != EWOULDBLOCK && error != EINTR;
    });
    if (!settled) {
        return Status::Failure(ErrorKind::InUse, LockedByAnotherPanelText(path));
    }
    if (error == 0) {
        return WithLockFile(std::move(lock), path, end);
    }
    if (LocksUnsupported(error)) {
        return WithLockFile(FileLock(kNoDescriptor), path, end);
    }
    return Status::Failure(KindOfErrno(error), CannotLockText(path, DescribeErrno(error)));
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_), lockFile_(std::move(other.lockFile_)) {
    other.handle_ = kNoDescriptor;
}

FileLock::~FileLock() {
    if (handle_ != kNoDescriptor) {
        ::close(static_cast<int>(handle_));  // releases the lock
    }
}

}  // namespace brennik::platform
