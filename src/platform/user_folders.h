#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace brennik::platform {

// The folder for this user's settings of the panel when they cannot live beside the program:
// $XDG_CONFIG_HOME/brennik (~/.config/brennik by default) on Linux, %APPDATA%\Brennik on
// Windows. Empty when the system names no such folder. Only looks: nothing is created.
std::u16string UserSettingsFolder();

// Whether the running user may create files in the existing folder.
bool FolderIsWritable(std::u16string_view folder);

// Creates folder and whichever of its parents are missing; on Linux the folders made are
// the user's alone (mode 0700), as configuration folders are. An existing folder is fine.
Status CreateFolders(std::u16string_view folder);

}  // namespace brennik::platform
