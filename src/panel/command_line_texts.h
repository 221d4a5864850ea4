#pragma once

#include <string>
#include <string_view>

namespace brennik::panel {

// The command line's texts, each one wording with placeholders.

// --help: the usage of program, its paragraph on where the settings live, and the settings
// file this run would use.
std::u16string UsageText(std::u16string_view program, std::u16string_view settingsRule,
                         std::u16string_view settingsFile);

// A command line program refuses: the reason, and where the usage is told.
std::u16string RefusalText(std::u16string_view program, std::u16string_view reason);

std::u16string UnknownOptionReason(std::u16string_view written);
std::u16string ExtraArgumentReason(std::u16string_view argument);
// written: the option as the command line wrote it, without its value.
std::u16string MissingFileNameReason(std::u16string_view written);
std::u16string MissingValueReason(std::u16string_view written);
std::u16string UnexpectedValueReason(std::u16string_view written);

}  // namespace brennik::panel
