// The lock file's calls on POSIX systems: made with O_CREAT | O_EXCL (which the server
// decides on a network file system, so two computers cannot both make it), looked at
// through a descriptor (a network mount's cached attributes of the name can be stale) and
// read past the cached size (a second sshfs mount keeps the size of the lock file before).
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>

#include "platform/linux/fresh_attributes.h"
#include "platform/lock_file_io.h"
#include "platform/native_path.h"
#include "platform/retry.h"
#include "platform/system_error_text.h"

namespace brennik::platform {
namespace {

constexpr std::size_t kLongestText = 4096;
// Samba through FUSE closes a file a moment after close() returns, and until then refuses
// to rename or remove it (EBUSY): tried again for about this long.
constexpr std::chrono::milliseconds kBusyWait{1000};
constexpr std::chrono::milliseconds kBusyPause{10};

// Runs call (0 or errno) again while it finds the name busy; 0 or errno.
int UntilNotBusy(const std::function<int()>& call) {
    int error = 0;
    RetryFor(kBusyWait, kBusyPause, [&] {
        error = call();
        return error != EBUSY;
    });
    return error;
}

int Renamed(const std::string& source, const std::string& target, unsigned int flags) {
    return UntilNotBusy([&] {
        return ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), flags) == 0 ? 0
                                                                                           : errno;
    });
}

std::int64_t Milliseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
}

// A folder that cannot take the file: the save goes on without a lock file, and the
// replacement reports the folder.
bool OutOfReach(int error) {
    return error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM ||
           error == EROFS;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        text.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    return true;
}

std::string ReadSome(int fd) {
    std::string text(kLongestText, '\0');
    std::size_t have = 0;
    while (have < text.size()) {
        const ssize_t got = ::read(fd, text.data() + have, text.size() - have);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    text.resize(have);
    return text;
}

// What a link at name is: leading nowhere, or somewhere.
LockFileShape ShapeOfLink(const std::string& name) {
    struct stat target {};
    return ::stat(name.c_str(), &target) == 0 ? LockFileShape::Link : LockFileShape::DanglingLink;
}

}  // namespace

std::u16string LockFileBase(const std::u16string& path) {
    const std::string given = NativePath(path).string();
    char resolved[PATH_MAX];
    return ::realpath(given.c_str(), resolved) != nullptr ? TextFromNativePath(resolved) : path;
}

Status CreateLockFile(const std::u16string& name, std::string_view text) {
    const std::string native = NativePath(name).string();
    const int fd =
        ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST || CreateLostToAnother(native.c_str(), error)) {
            return Status::Failure(ErrorKind::AlreadyExists, u"");
        }
        const ErrorKind kind = OutOfReach(error)                ? kOutOfReach
                               : error == EIO || error == EBUSY ? kBusy
                                                                : KindOfErrno(error);
        return Status::Failure(kind, DescribeErrno(error));
    }
    const bool written = WriteAll(fd, text);
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(native.c_str());
        return Status::Failure(KindOfErrno(error), DescribeErrno(error));
    }
    return Status::Ok();
}

std::optional<LockFileSeen> SeeLockFile(const std::u16string& name) {
    const std::string native = NativePath(name).string();
    const int fd =
        OpenPastCache(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ELOOP) {
            return LockFileSeen{ShapeOfLink(native), {}, 0};
        }
        struct stat info {};
        if (::lstat(native.c_str(), &info) != 0) {
            return std::nullopt;  // gone
        }
        // There but not readable by this user: judged by its age alone.
        return LockFileSeen{
            S_ISREG(info.st_mode) ? LockFileShape::Regular : LockFileShape::NotAFile,
            {},
            Milliseconds(info.st_mtim)};
    }
    struct stat info {};
    LockFileSeen seen;
    if (::fstat(fd, &info) == 0) {
        seen.shape = S_ISREG(info.st_mode) ? LockFileShape::Regular : LockFileShape::NotAFile;
        seen.modifiedAt = Milliseconds(info.st_mtim);
    }
    if (seen.shape == LockFileShape::Regular) {
        seen.text = ReadSome(fd);
    }
    ::close(fd);
    return seen;
}

bool MoveLockFile(const std::u16string& from, const std::u16string& to, bool replacing) {
    const std::string source = NativePath(from).string();
    const std::string target = NativePath(to).string();
    if (replacing) {
        return Renamed(source, target, 0) == 0;
    }
    const int error = Renamed(source, target, RENAME_NOREPLACE);
    if (error == 0 || error == EEXIST) {
        return error == 0;
    }
    // Without a rename that refuses to replace (FUSE), a hard link does the same; without
    // links either (Samba through FUSE), the plain rename.
    if (::link(source.c_str(), target.c_str()) == 0) {
        ::unlink(source.c_str());
        return true;
    }
    return errno != EEXIST && Renamed(source, target, 0) == 0;
}

void RemoveLockFile(const std::u16string& name) {
    const std::string native = NativePath(name).string();
    UntilNotBusy([&] { return ::unlink(native.c_str()) == 0 ? 0 : errno; });
}

unsigned long ThisProcess() {
    return static_cast<unsigned long>(::getpid());
}

bool ProcessEnded(unsigned long process) {
    return process > 0 && process <= static_cast<unsigned long>(INT_MAX) &&
           ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

}  // namespace brennik::platform
