/*
 * Gives a test a folder of its own under the system's temporary folder and deletes it with its
 * contents when the object goes. Two helpers read and write whole files in binary, so line ends
 * stay as they are.
 */
#include "temp_folder.h"

#include <windows.h>

#include <fstream>
#include <string>
#include <system_error>

namespace brennik::testing {

namespace {

// Clears the read-only attribute the tests may have set, so the folder can go.
void MakeWritable(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

}  // namespace

TempFolder::TempFolder(std::u16string_view name) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    const std::u16string stem =
        std::u16string(name) + u"-" +
        std::filesystem::path(std::to_string(GetCurrentProcessId())).u16string() + u"-";
    // create_directory returns false when the name is taken, and the next number is tried. Other
    // errors throw, so the loop does not run on without end.
    for (unsigned attempt = 0;; ++attempt) {
        path_ = base / (stem + std::filesystem::path(std::to_string(attempt)).u16string());
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
}

TempFolder::~TempFolder() {
    // Has to come first, since Windows refuses to delete read-only files.
    MakeWritable(path_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A read that falls short gives an empty string, as a missing file does, never half the bytes.
    return in ? bytes : std::string();
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace brennik::testing
