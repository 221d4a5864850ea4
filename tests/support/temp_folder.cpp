/*
 * Gives each test a folder of its own that disappears with the object, and small helpers to read,
 * write and list files. Paths travel as UTF-16 text and are turned into native paths at each file
 * system call. The helpers are independent of TempFolder and work on any path.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/app_folder.h"
#include "platform/native_path.h"

namespace brennik::test {

TempFolder::TempFolder() {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory returns false when the folder already exists, and the loop then tries
    // another name; other errors throw and so end it. The attempt number makes names differ even
    // if the random number repeats.
    for (int attempt = 0;; ++attempt) {
        path_ = base / ("brennik-test-" + std::to_string(random()) + "-" + std::to_string(attempt));
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
}

TempFolder::~TempFolder() {
    // With an error code remove_all does not throw, which would end the program if it left a
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::u16string TempFolder::text() const {
    return platform::TextFromNativePath(path_);
}

// Only composes the path; nothing is created.
std::u16string TempFolder::Child(std::u16string_view name) const {
    return text() + platform::PathSeparator() + std::u16string(name);
}

std::string ReadBytes(const std::u16string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(platform::NativePath(path), error)) {
        return {};  // missing, or a folder (which opens as a stream on Linux)
    }
    // Read by size: istreambuf_iterator trips a false -Wnull-dereference in mingw-w64's GCC 12.
    std::ifstream file(platform::NativePath(path), std::ios::binary | std::ios::ate);
    if (!file) {
        return {};
    }
    // The stream was opened at its end (ate), so tellg gives the file's size. The position must go
    // back to 0 before reading.
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Truncates an existing file in place, so it stays the same file and hard links to it show the new
// bytes.
void WriteBytes(const std::u16string& path, std::string_view bytes) {
    std::ofstream file(platform::NativePath(path), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lists files and folders directly inside folder, without descending. The iteration order is
// unspecified, so the names are sorted to let tests compare them with a fixed list.
std::vector<std::u16string> EntryNames(const std::u16string& folder) {
    std::vector<std::u16string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::NativePath(folder))) {
        names.push_back(platform::TextFromNativePath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace brennik::test
