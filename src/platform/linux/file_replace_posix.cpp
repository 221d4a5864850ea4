// Replacing a file safely on POSIX systems: a temporary file beside the old one,
// written, given the old one's owner and mode, flushed to disk, then renamed over it
// (rename is atomic within a folder).
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_replace.h"
#include "platform/file_texts.h"
#include "platform/native_path.h"
#include "platform/system_error_text.h"

namespace brennik::platform {
namespace {

// Temporary files are named "<file>.brennik-<process>-<number>.tmp", so that a later
// start can tell its own leftovers and whether their process still runs.
constexpr std::string_view kTemporaryMark = ".brennik-";
constexpr std::string_view kTemporaryEnd = ".tmp";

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
        const std::u16string reason =
            S_ISDIR(info.st_mode) ? DescribeErrno(EISDIR) : platform::NotARegularFileText();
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
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        name = target + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
               std::to_string((seed + attempt * 7919u) % 1000000u) + std::string(kTemporaryEnd);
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

// The number of the process that made a temporary file of ours, from the rest of its
// name after "<file>.brennik-"; nothing for any other name.
std::optional<pid_t> ProcessOfTemporary(std::string_view rest) {
    if (rest.size() <= kTemporaryEnd.size() || !rest.ends_with(kTemporaryEnd)) {
        return std::nullopt;
    }
    rest.remove_suffix(kTemporaryEnd.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string_view::npos ||
        rest.find('-', dash + 1) != std::string_view::npos || dash > 9) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool ProcessEnded(pid_t process) {
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
    Result<Target> found = FindTarget(path);
    if (!found) {
        return found.status();
    }
    const Target target = std::move(found).value();
    // A rename needs only the folder's permission, so the file's own is asked for here.
    if (target.old && ::faccessat(AT_FDCWD, target.name.c_str(), W_OK, AT_EACCESS) != 0) {
        return FileFailure(path, errno);
    }
    std::string temporary;
    Descriptor file(CreateTemporaryBeside(target.name, temporary));
    if (file.get() < 0) {
        return FolderFailure(path, target.name, errno);
    }
    Status status = FillTemporary(file, path, target, bytes);
    if (status && ::rename(temporary.c_str(), target.name.c_str()) != 0) {
        const int error = errno;
        status = error == EACCES || error == EPERM ? FolderFailure(path, target.name, error)
                                                   : FileFailure(path, error);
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
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view entryName(entry->d_name);
        if (!entryName.starts_with(prefix)) {
            continue;
        }
        const std::optional<pid_t> process = ProcessOfTemporary(entryName.substr(prefix.size()));
        struct stat info {};
        if (process && ProcessEnded(*process) &&
            ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
}

}  // namespace brennik::platform
