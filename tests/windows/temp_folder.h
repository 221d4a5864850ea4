#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brennik::testing {

// A new folder under the system's temporary folder, removed with what it holds when
// the object goes.
class TempFolder {
public:
    explicit TempFolder(std::u16string_view name = u"brennik");
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole contents of file, byte for byte ("" when it cannot be read).
std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace brennik::testing
