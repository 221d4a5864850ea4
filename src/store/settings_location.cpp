#include "store/settings_location.h"

#include <filesystem>
#include <system_error>

#include "platform/app_folder.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"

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

std::u16string SettingsPathIn(std::u16string_view folder) {
    std::u16string path(folder);
    path += platform::PathSeparator();
    path += u"設定.txt";
    return path;
}

std::u16string LocateSettingsFile(const std::optional<std::u16string>& named,
                                  const ProgramPlaces& places) {
    if (named) {
        return Absolute(*named);
    }
    std::u16string beside = SettingsPathIn(places.programFolder);
    if (places.userFolder.empty()) {
        return beside;
    }
    const std::u16string user = SettingsPathIn(places.userFolder);
    if (Exists(std::u16string(places.programFolder) + platform::PathSeparator() +
               std::u16string(kInstalledMarkName))) {
        return user;
    }
    if (Exists(beside)) {
        return beside;
    }
    if (places.systemFolder || !platform::FolderIsWritable(places.programFolder)) {
        return user;
    }
    return beside;
}

std::u16string LocateSettingsFile(const std::optional<std::u16string>& named) {
    if (named) {
        return LocateSettingsFile(named, ProgramPlaces{});
    }
    const std::u16string program = platform::ApplicationFolder();
    const std::u16string user = platform::UserSettingsFolder();
    return LocateSettingsFile(named, {program, user, platform::IsSystemFolder(program)});
}

}  // namespace brennik
