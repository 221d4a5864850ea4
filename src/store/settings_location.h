#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik {

// Where a run keeps its slots. The rule: a file named outright (--settings FILE) is used as
// it is; otherwise "設定.txt" beside the program when it exists there or the program's folder
// is the user's to write (a portable panel); otherwise "設定.txt" in the user's settings
// folder (an installed panel). Only looks: nothing is created; the start-up creates a missing
// file and its folder.
std::u16string LocateSettingsFile(const std::optional<std::u16string>& named);

// The same rule with the two folders given: the program's folder and the user's settings
// folder (empty when the system names none, and then the file stays beside the program).
std::u16string LocateSettingsFile(const std::optional<std::u16string>& named,
                                  std::u16string_view programFolder,
                                  std::u16string_view userFolder);

}  // namespace brennik
