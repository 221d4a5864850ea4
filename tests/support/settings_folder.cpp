#include "support/settings_folder.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/native_path.h"

namespace brennik::test {

// path_ is built from folder_, which must therefore stay declared before it.
SettingsFolder::SettingsFolder() : path_(folder_.Child(u"設定.txt")) {}

SettingsFolder::~SettingsFolder() {
    Remove();
}

void SettingsFolder::Write(std::string_view bytes) const {
    // Clears away a blocking folder, and gives the new file its own identity: writing in place
    // would also change the remembered file through its hard link.
    Remove();
    WriteBytes(path_, bytes);
}

void SettingsFolder::WriteRecords(const SlotRecords& records) const {
    Write(SettingsBytes(records));
}

void SettingsFolder::WriteUnsaved(const SlotRecords& records) const {
    Write(UnsavedBytes(records));
}

void SettingsFolder::Remember() const {
    const std::filesystem::path link = remembered_.path() / "remembered";
    // create_hard_link fails if the link name exists, so the link of an earlier Remember goes
    // first.
    std::filesystem::remove(link);
    // The link keeps the old file in existence after a save, so the system cannot give its
    // identity to the new file.
    std::filesystem::create_hard_link(platform::NativePath(path_), link);
}

bool SettingsFolder::Rewritten() const {
    std::error_code error;
    const std::filesystem::path path = platform::NativePath(path_);
    return std::filesystem::is_regular_file(path, error) &&
           !std::filesystem::equivalent(path, remembered_.path() / "remembered", error);
}

std::string SettingsFolder::Bytes() const {
    return ReadBytes(path_);
}

void SettingsFolder::SetReadOnly(bool readOnly) const {
    using std::filesystem::perms;
    constexpr perms kWrite = perms::owner_write | perms::group_write | perms::others_write;
    std::filesystem::permissions(
        platform::NativePath(path_), kWrite,
        readOnly ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add);
}

std::filesystem::file_time_type SettingsFolder::Time() const {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(platform::NativePath(path_), error);
    return error ? std::filesystem::file_time_type{} : time;
}

// A folder in the file's place keeps its time (Windows opens none to set it).
void SettingsFolder::Backdate() const {
    std::error_code error;
    const std::filesystem::path path = platform::NativePath(path_);
    if (std::filesystem::is_regular_file(path, error)) {
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    }
}

void SettingsFolder::Block() const {
    Remove();
    std::filesystem::create_directories(platform::NativePath(path_));
}

void SettingsFolder::Remove() const {
    std::error_code error;
    // Windows deletes no read-only file.
    std::filesystem::permissions(platform::NativePath(path_), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(platform::NativePath(path_), error);
}

}  // namespace brennik::test
