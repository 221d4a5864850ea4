#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace brennik::platform {

// The folder for this user's settings of the panel when they cannot live beside the program:
// $XDG_CONFIG_HOME/brennik (~/.config/brennik by default) on Linux, %APPDATA%\Brennik on
// Windows. Empty when the system names no such folder. Only looks: nothing is created.
std::u16string UserSettingsFolder();

// Whether folder is one of the system's, where installed programs live and no user keeps
// settings: on Linux under /usr, /bin, /sbin, /lib*, /opt, /etc, /boot, /snap or the prefix
// the program was built for; on Windows under Program Files or the Windows folder. A new
// settings file is never made there, whoever runs the panel.
bool IsSystemFolder(std::u16string_view folder);

// Whether the running user may create files in the existing folder.
bool FolderIsWritable(std::u16string_view folder);

// Creates folder and whichever of its parents are missing; on Linux the folders made are
// the user's alone (mode 0700), as configuration folders are. An existing folder is fine.
Status CreateFolders(std::u16string_view folder);

}  // namespace brennik::platform
