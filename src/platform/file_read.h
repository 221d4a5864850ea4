#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_check.h"
#include "platform/status.h"

namespace brennik::platform {

// A regular file open for reading from its start. Opening never blocks: anything but a
// regular file under the name (a folder, a FIFO, a device, a socket) is refused before
// it is opened, so it cannot hang the panel. A failure's message is the reason alone,
// in Japanese; the caller names the file.
class ReadableFile {
public:
    // Kinds of failure: NotFound; DanglingLink, a symbolic link whose target does not
    // exist; NotAFile; Denied; Other.
    static Result<ReadableFile> Open(const std::u16string& path);

    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ~ReadableFile();

    // Reads up to size bytes into buffer: how many were read, 0 at the end of the file.
    Result<std::size_t> Read(char* buffer, std::size_t size);

    // What the open file is now (for a later check that nobody changed it since).
    Result<FileIdentity> Identity() const;

private:
    explicit ReadableFile(std::intptr_t handle) : handle_(handle) {}

    std::intptr_t handle_;  // the system's descriptor or handle; -1 once moved away
};

}  // namespace brennik::platform
