// Reading the settings file on POSIX systems: the name is looked at before it is
// opened, and opened without waiting, so a FIFO or a device never blocks the panel.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_read.h"
#include "platform/file_texts.h"
#include "platform/linux/fresh_attributes.h"
#include "platform/native_path.h"
#include "platform/system_error_text.h"

namespace brennik::platform {
namespace {

Status ErrnoFailure(int error) {
    return Status::Failure(KindOfErrno(error), DescribeErrno(error));
}

// Why the name cannot be opened: error is what stat said of it.
Status MissingFailure(const std::string& name, int error) {
    struct stat link {};
    if (error == ENOENT && ::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
        target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        return Status::Failure(ErrorKind::DanglingLink,
                               platform::DanglingLinkText(TextFromNativePath(target)));
    }
    return ErrnoFailure(error);
}

Status NotRegularFailure(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return Status::Failure(ErrorKind::NotAFile, platform::FolderInPlaceOfFileText());
    }
    return Status::Failure(ErrorKind::NotAFile, platform::NotARegularFileText());
}

// Opens name for reading without waiting, past a FUSE mount's stale size; -1 with errno set.
int OpenForReading(const std::string& name) {
    return OpenPastCache(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

}  // namespace

Result<ReadableFile> ReadableFile::Open(const std::u16string& path) {
    const std::string name = NativePath(path).string();
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) {
        return MissingFailure(name, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return NotRegularFailure(info);
    }
    // The name may have been replaced since: not waiting, and looking at what was opened.
    const int fd = OpenForReading(name);
    if (fd < 0) {
        return MissingFailure(name, errno);
    }
    ReadableFile file(fd);
    if (::fstat(fd, &info) != 0) {
        return ErrnoFailure(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return NotRegularFailure(info);
    }
    return file;
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept : handle_(other.handle_) {
    other.handle_ = -1;
}

ReadableFile::~ReadableFile() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

Result<std::size_t> ReadableFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t count = ::read(static_cast<int>(handle_), buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            return ErrnoFailure(errno);
        }
    }
}

}  // namespace brennik::platform
