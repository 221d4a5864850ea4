// Placeholder until the backends implement the checks: no lock, no identity.
#include "platform/file_check.h"
#include "platform/file_read.h"

namespace brennik::platform {

// Reports success with an empty optional for whatever path it gets, without looking at the file.
Result<std::optional<FileIdentity>> IdentityOf(const std::u16string&) {
    return std::optional<FileIdentity>{};
}

// Succeeds at once whatever the path or the wait, with -1 as the handle, the same value that a
// moved-from lock is left with.
Result<FileLock> FileLock::Acquire(const std::u16string&, std::chrono::milliseconds) {
    return FileLock(-1);
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(other.handle_) {
    other.handle_ = -1;
}

FileLock::~FileLock() = default;

Result<FileIdentity> ReadableFile::Identity() const {
    return FileIdentity{};
}

}  // namespace brennik::platform

#include "platform/file_replace.h"

namespace brennik::platform {

Status ReplaceFileContents(const std::u16string& path, std::string_view bytes,
                           const ReplaceCheck&) {
    // Two arguments choose the overload without a check, so this does not call itself.
    return ReplaceFileContents(path, bytes);
}

}  // namespace brennik::platform
