#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik {

// The name of the empty file the Windows installer leaves beside the program: an installed
// panel keeps its slots in the user's settings folder, never beside itself.
inline constexpr std::u16string_view kInstalledMarkName = u"brennik.installed";

// The settings file's path in folder: folder, separator, "設定.txt".
std::u16string SettingsPathIn(std::u16string_view folder);

// Where a run keeps its slots. The rule: a file named outright (--settings FILE) is used as
// it is; otherwise, for a program marked as installed (kInstalledMarkName beside it),
// "設定.txt" in the user's settings folder; otherwise "設定.txt" beside the program when it
// exists there, or when the program's folder is the user's to write and no system folder (a
// portable panel); otherwise "設定.txt" in the user's settings folder (an installed panel).
// Only looks: nothing is created; the start-up creates a missing file and its folder.
std::u16string LocateSettingsFile(const std::optional<std::u16string>& named);

// What the rule looks at besides the file system.
struct ProgramPlaces {
    std::u16string_view programFolder;
    // The user's settings folder; empty when the system names none, and then the file stays
    // beside the program.
    std::u16string_view userFolder;
    bool systemFolder = false;  // the program's folder is one of the system's
};

// The same rule with the places given.
std::u16string LocateSettingsFile(const std::optional<std::u16string>& named,
                                  const ProgramPlaces& places);

}  // namespace brennik
