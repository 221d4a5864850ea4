#include "settings_location.h"

#include <filesystem>
#include <system_error>

#include "app_folder.h"
#include "native_path.h"
#include "slots.h"
#include "user_folders.h"

namespace brennik {
namespace {

// Whether anything has the name, a dangling link included: such a file is the user's, to be
// reported, not passed over.
bool Exists(const std::u16string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(NativePath(path), error).type() !=
           std::filesystem::file_type::not_found;
}

// A named file relative to the current folder is made absolute once, so that every later
// read and write reaches the same file.
std::u16string Absolute(const std::u16string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), error);
    return error ? path : TextFromNativePath(absolute);
}

}  // namespace

std::u16string LocateSettingsFile(const std::optional<std::u16string>& named,
                                  std::u16string_view programFolder,
                                  std::u16string_view userFolder) {
    if (named) {
        return Absolute(*named);
    }
    std::u16string beside = SettingsPathIn(programFolder);
    if (userFolder.empty() || Exists(beside) || FolderIsWritable(programFolder)) {
        return beside;
    }
    return SettingsPathIn(userFolder);
}

std::u16string LocateSettingsFile(const std::optional<std::u16string>& named) {
    if (named) {
        return LocateSettingsFile(named, {}, {});
    }
    return LocateSettingsFile(named, ApplicationFolder(), UserSettingsFolder());
}

}  // namespace brennik
