// Replacing a file safely on POSIX systems: a temporary file beside the old one,
// written, given the old one's owner and mode, flushed to disk, then renamed over it
// (rename is atomic within a folder).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_replace.h"
#include "platform/file_texts.h"
#include "platform/linux/file_identity_posix.h"
#include "platform/linux/fresh_attributes.h"
#include "platform/lock_file.h"
#include "platform/lock_file_io.h"
#include "platform/native_path.h"
#include "platform/retry.h"
#include "platform/system_error_text.h"
#include "platform/temporary_name.h"

namespace brennik::platform {
namespace {

// A rename that the file system refuses because the name is busy (EBUSY: on SMB, a file
// another handle holds open) is tried again for about this long, soon at first (kBusyPauses):
// smbnetfs keeps the file the last look read open a moment after close().
constexpr std::chrono::milliseconds kBusyWait{1000};

// A descriptor that closes itself; Close reports the error of an explicit close.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// The file that a replacement of a path writes: the path itself, or the end of its
// chain of links; with what it is now, when it exists.
struct Target {
    std::string name;
    std::optional<struct stat> old;
};

std::u16string FolderText(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    return TextFromNativePath(folder.empty() ? std::filesystem::path(".") : folder);
}

Status FileFailure(const std::u16string& path, int error) {
    return Status::Failure(KindOfErrno(error),
                           platform::CannotWriteText(path, DescribeErrno(error)));
}

Status FolderFailure(const std::u16string& path, const std::string& target, int error) {
    if (error == ENOENT) {
        return Status::Failure(ErrorKind::NotFound,
                               platform::FolderMissingText(path, FolderText(target)));
    }
    return Status::Failure(KindOfErrno(error), platform::CannotWriteInFolderText(
                                                   path, FolderText(target), DescribeErrno(error)));
}

// Finds what replacing path writes. A name that does not exist yet is created there,
// unless it is a link to nothing.
Result<Target> FindTarget(const std::u16string& path) {
    const std::string given = NativePath(path).string();
    struct stat info {};
    if (::stat(given.c_str(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        if (error != ENOENT) {
            return FileFailure(path, error);
        }
        if (::lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return Status::Failure(
                ErrorKind::DanglingLink,
                platform::CannotWriteText(path, platform::DanglingLinkUnnamedText()));
        }
        return Target{given, std::nullopt};
    }
    if (!S_ISREG(info.st_mode)) {
        const std::u16string reason = S_ISDIR(info.st_mode) ? platform::FolderInPlaceOfFileText()
                                                            : platform::NotARegularFileText();
        return Status::Failure(ErrorKind::NotAFile, platform::CannotWriteText(path, reason));
    }
    char resolved[PATH_MAX];
    if (::realpath(given.c_str(), resolved) == nullptr) {
        return FileFailure(path, errno);
    }
    return Target{resolved, info};
}

// Opens a new file with a name of its own beside target. Returns -1 with errno set.
int CreateTemporaryBeside(const std::string& target, std::string& name) {
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::string computer = ThisComputer();
    const auto process = static_cast<unsigned long>(::getpid());
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        name = target + std::string(kTemporaryMark) +
               TemporaryNameRest(computer, process, (seed + attempt * 7919u) % 1000000u);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Gives the new file the owner, group and permissions of the one it replaces. The owner
// first: a change of owner clears the set-user and set-group bits. False, with errno
// set, when the system refuses.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0) {
        return false;
    }
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes the rename itself durable; a folder that cannot be flushed is no failure.
void FlushFolder(const std::string& target) {
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes bytes to the open temporary file, gives it what the old file had, flushes and
// closes it.
Status FillTemporary(Descriptor& file, const std::u16string& path, const Target& target,
                     std::string_view bytes) {
    if (const int error = WriteAll(file.get(), bytes); error != 0) {
        return FileFailure(path, error);
    }
    if (target.old && !KeepOwnerAndMode(file.get(), *target.old)) {
        if (errno == EPERM) {
            return Status::Failure(ErrorKind::OwnerNotKept, platform::OwnerNotKeptText(path));
        }
        return FileFailure(path, errno);
    }
    if (::fsync(file.get()) != 0 || file.Close() != 0) {
        return FileFailure(path, errno);
    }
    return Status::Ok();
}

// No write bit for anyone: read-only, whoever runs the panel (root's rights ignore the
// bits, so they are looked at, not asked for).
bool IsReadOnly(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Whether the file at name is still the one expected (and there at all). Asked afresh, as
// the file system tells it and not as the kernel's cache of attributes remembers it: only
// after a busy rename (smbnetfs), never on sshfs, whose own cache would overwrite the
// kernel's fresh attributes with stale ones (sshfs never finds a name busy).
bool StillExpected(const std::string& name, const FileIdentity& expected, bool afresh) {
    struct stat info {};
    const int error =
        afresh ? StatNameFresh(name.c_str(), info) : (::stat(name.c_str(), &info) == 0 ? 0 : errno);
    return error == 0 && IdentityOfStat(info) == expected;
}

// What stops a replacement before anything is written: the file is read-only, not the
// file's to write, not the one the check expects, or there when a new one was to be made.
Status MayReplace(const std::u16string& path, const Target& target, const ReplaceCheck& check) {
    if (check.createOnly && target.old) {
        return Status::Failure(ErrorKind::AlreadyExists, platform::AppearedMeanwhileText(path));
    }
    if (check.expected && !(target.old && IdentityOfStat(*target.old) == *check.expected)) {
        return Status::Failure(ErrorKind::Changed, platform::ChangedSinceReadText(path));
    }
    if (!target.old) {
        return Status::Ok();
    }
    if (IsReadOnly(*target.old)) {
        return Status::Failure(ErrorKind::ReadOnly, platform::ReadOnlyText(path));
    }
    // A rename needs only the folder's permission, so the file's own is asked for here.
    if (::faccessat(AT_FDCWD, target.name.c_str(), W_OK, AT_EACCESS) != 0) {
        return FileFailure(path, errno);
    }
    return Status::Ok();
}

// The file system has no rename that refuses to replace, or no hard links.
bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP ||
           error == EPERM;
}

// Puts temporary at name only if no file has the name: an atomic rename that never
// replaces, else a hard link (on file systems without that rename, such as some FUSE
// ones), else a placeholder made with O_EXCL that the rename then replaces. 0 or errno.
int CreateInPlace(const std::string& temporary, const std::string& name) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (!Unsupported(errno)) {
        return errno;
    }
    if (::link(temporary.c_str(), name.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    if (!Unsupported(errno)) {
        return errno;
    }
    const int placeholder = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0) {
        return errno;
    }
    ::close(placeholder);
    return ::rename(temporary.c_str(), name.c_str()) == 0 ? 0 : errno;
}

// Renames temporary over name, again while the name is busy, for about a second; checks
// before each try that the file is still the one the check expects. 0 or errno; ESTALE for
// a file that is no longer the one expected.
int RenameInPlace(const std::string& temporary, const std::string& name, const ReplaceCheck& check,
                  const std::function<int(const std::string&, const std::string&)>& rename) {
    int error = 0;
    RetryFor(kBusyWait, kBusyPauses, [&] {
        if (check.expected && !StillExpected(name, *check.expected, error == EBUSY)) {
            error = ESTALE;
        } else {
            if (check.beforeRename) {
                check.beforeRename();
            }
            error = rename(temporary, name);
        }
        return error != EBUSY;
    });
    return error;
}

int PlainRename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int Exchange(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0 ? 0
                                                                                           : errno;
}

// A new name beside name that nothing has, made by linking name's file to it: the old file
// stays reachable there once the new one is in its place. errno when it cannot be made.
int LinkBeside(const std::string& name, std::string& kept) {
    const std::string computer = ThisComputer();
    const auto process = static_cast<unsigned long>(::getpid());
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        kept = name + std::string(kTemporaryMark) +
               TemporaryNameRest(computer, process, (seed + attempt * 104729u) % 1000000u);
        if (::link(name.c_str(), kept.c_str()) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Without an exchange of names: the old file linked to kept, its bytes looked at once more
// there just before the rename (a network file system's identities can be stale), then the
// rename. kept is left empty where no link can be made (the file itself is looked at, then
// the plain rename). 0, errno, or ESTALE.
int RenameKeepingLink(const std::string& temporary, const std::string& name,
                      const ReplaceCheck& check, std::string& kept) {
    if (LinkBeside(name, kept) != 0) {
        // Without links either (Samba through FUSE): the file itself looked at once more.
        kept.clear();
        return check.oldAsRead(TextFromNativePath(name))
                   ? RenameInPlace(temporary, name, check, PlainRename)
                   : ESTALE;
    }
    const int error = check.oldAsRead(TextFromNativePath(kept))
                          ? RenameInPlace(temporary, name, check, PlainRename)
                          : ESTALE;
    if (error != 0) {
        ::unlink(kept.c_str());
        kept.clear();
    }
    return error;
}

// Puts temporary in the place of name with the old file kept and checked afterwards (see
// ReplaceCheck::oldAsRead): by exchanging the two names, which leaves no moment in which
// an editor's rename over the file could be lost, or else with a hard link to the old
// file made just before the rename; a changed old file goes back in place (ESTALE). Where
// the file system has neither, the plain rename. 0 or errno.
int ReplaceKeepingOld(const std::string& temporary, const std::string& name,
                      const ReplaceCheck& check) {
    std::string kept = temporary;
    int error = RenameInPlace(temporary, name, check, Exchange);
    if (error != 0 && Unsupported(error)) {
        error = RenameKeepingLink(temporary, name, check, kept);
    }
    if (error != 0 || kept.empty()) {
        return error;
    }
    // By its bytes alone: a FUSE file system (sshfs) numbers a file by its name.
    if (check.oldAsRead(TextFromNativePath(kept))) {
        ::unlink(kept.c_str());
        return 0;
    }
    if (::rename(kept.c_str(), name.c_str()) != 0) {
        ::unlink(kept.c_str());
    }
    return ESTALE;
}

// Puts the filled temporary file in the place of the target as the check asks.
Status PutInPlace(const std::u16string& path, const std::string& temporary, const Target& target,
                  const ReplaceCheck& check) {
    const int error = check.createOnly ? CreateInPlace(temporary, target.name)
                      : check.expected && check.oldAsRead
                          ? ReplaceKeepingOld(temporary, target.name, check)
                          : RenameInPlace(temporary, target.name, check, PlainRename);
    switch (error) {
        case 0:
            return Status::Ok();
        case ESTALE:
            return Status::Failure(ErrorKind::Changed, platform::ChangedSinceReadText(path));
        case EEXIST:
            return Status::Failure(ErrorKind::AlreadyExists, platform::AppearedMeanwhileText(path));
        case EBUSY:
            return Status::Failure(
                ErrorKind::InUse,
                platform::CannotWriteText(path, platform::OpenInAnotherProgramText()));
        case EACCES:
        case EPERM:
            return FolderFailure(path, target.name, error);
        default:
            return FileFailure(path, error);
    }
}

}  // namespace

std::string ThisComputer() {
    char name[256] = {};
    ::gethostname(name, sizeof(name) - 1);
    return TemporaryComputerName(name);
}

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes,
                           const ReplaceCheck& check) {
    Result<Target> found = FindTarget(path);
    if (!found) {
        return found.status();
    }
    const Target target = std::move(found).value();
    if (Status may = MayReplace(path, target, check); !may) {
        return may;
    }
    std::string temporary;
    Descriptor file(CreateTemporaryBeside(target.name, temporary));
    if (file.get() < 0) {
        return FolderFailure(path, target.name, errno);
    }
    Status status = FillTemporary(file, path, target, bytes);
    if (status) {
        status = PutInPlace(path, temporary, target, check);
    }
    if (!status) {
        ::unlink(temporary.c_str());
        return status;
    }
    FlushFolder(target.name);
    return Status::Ok();
}

// Read with the plain directory calls: this runs at every start, before the window shows.
void RemoveStaleTemporaries(const std::u16string& path) {
    RemoveStaleLockFile(path);
    std::string name = NativePath(path).string();
    char resolved[PATH_MAX];
    if (::realpath(name.c_str(), resolved) != nullptr) {
        name = resolved;
    }
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : name.substr(0, slash);
    const std::string prefix =
        name.substr(slash == std::string::npos ? 0 : slash + 1) + std::string(kTemporaryMark);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) {
        return;
    }
    const int folderFd = ::dirfd(listing.get());
    const std::string computer = ThisComputer();
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view entryName(entry->d_name);
        if (!entryName.starts_with(prefix)) {
            continue;
        }
        const std::optional<TemporaryOwner> owner =
            OwnerOfTemporary(entryName.substr(prefix.size()));
        struct stat info {};
        if (!owner || ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        const auto written = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        if (TemporaryIsStale(*owner, computer, ProcessEnded, now - written)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
}

}  // namespace brennik::platform
