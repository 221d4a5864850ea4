// Replacing a file safely on POSIX systems: a temporary file beside the old one,
// written, flushed to disk, then renamed over it (rename is atomic within a folder).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "file_replace.h"
#include "native_path.h"
#include "system_error_text.h"

namespace brennik {
namespace {

Status WriteFailure(const std::u16string& path, int errnoValue) {
    return Status::Failure(
        FormatText(u"ファイル「%1」に書き込めません。\n%2", {path, DescribeErrno(errnoValue)}));
}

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

// Opens a new file with a name of its own beside target. Returns -1 with errno set.
int CreateTemporaryBeside(const std::string& target, std::string& name) {
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp" + std::to_string(::getpid()) + "-" +
               std::to_string((seed + attempt * 7919u) % 1000000u);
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

// The new file keeps the permissions of the one it replaces.
void KeepMode(int fd, const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
}

// Writes bytes to the open temporary file and flushes it; 0 or the errno value.
int FillTemporary(Descriptor& file, const std::string& target, std::string_view bytes) {
    if (const int error = WriteAll(file.get(), bytes); error != 0) {
        return error;
    }
    KeepMode(file.get(), target);
    if (::fsync(file.get()) != 0) {
        return errno;
    }
    if (file.Close() != 0) {
        return errno;
    }
    return 0;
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

// Whether the user may write the file at target, or it does not exist yet; errno when
// not. A rename needs only the folder's permission, so it is asked of the file itself.
bool MayReplace(const std::string& target) {
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

}  // namespace

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes) {
    const std::string target = NativePath(path).string();
    if (!MayReplace(target)) {
        return WriteFailure(path, errno);
    }
    std::string temporary;
    Descriptor file(CreateTemporaryBeside(target, temporary));
    if (file.get() < 0) {
        return WriteFailure(path, errno);
    }
    int error = FillTemporary(file, target, bytes);
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return WriteFailure(path, error);
    }
    FlushFolder(target);
    return Status::Ok();
}

}  // namespace brennik
