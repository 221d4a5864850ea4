#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brennik::test {

// A fresh folder in the system's temporary folder, removed with everything in it when
// the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    // The folder as a text in memory, as the store takes it.
    std::u16string text() const;
    // A file or folder in it, as a text in memory.
    std::u16string Child(std::u16string_view name) const;

private:
    std::filesystem::path path_;
};

// The bytes of the file at path; empty when it cannot be read.
std::string ReadBytes(const std::u16string& path);
// Writes bytes to the file at path, replacing it.
void WriteBytes(const std::u16string& path, std::string_view bytes);
// The names of the entries in folder, sorted.
std::vector<std::u16string> EntryNames(const std::u16string& folder);

}  // namespace brennik::test
