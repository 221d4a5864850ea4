#include "store/settings_location.h"

#include <filesystem>
#include <system_error>

#include "platform/app_folder.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "store/slots.h"

namespace brennik {
namespace {

// Whether anything has the name, a dangling link included: such a file is the user's, to be
// reported, not passed over.
bool Exists(const std::u16string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(platform::NativePath(path), error).type() !=
           std::filesystem::file_type::not_found;
}

// A named file relative to the current folder is made absolute once, so that every later
// read and write reaches the same file.
std::u16string Absolute(const std::u16string& path) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(platform::NativePath(path), error);
    return error ? path : platform::TextFromNativePath(absolute);
}

}  // namespace

std::u16string LocateSettingsFile(const std::optional<std::u16string>& named,
                                  std::u16string_view programFolder,
                                  std::u16string_view userFolder) {
    if (named) {
        return Absolute(*named);
    }
    std::u16string beside = SettingsPathIn(programFolder);
    if (userFolder.empty() || Exists(beside) || platform::FolderIsWritable(programFolder)) {
        return beside;
    }
    return SettingsPathIn(userFolder);
}

std::u16string LocateSettingsFile(const std::optional<std::u16string>& named) {
    if (named) {
        return LocateSettingsFile(named, {}, {});
    }
    return LocateSettingsFile(named, platform::ApplicationFolder(), platform::UserSettingsFolder());
}

}  // namespace brennik
