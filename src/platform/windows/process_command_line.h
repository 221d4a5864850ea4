#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/automation.h"

namespace brennik::platform {

// One argument in quotation marks, as a program's C runtime reads it back from its
// command line (backslashes before a quotation mark are doubled).
std::u16string QuoteArgument(std::u16string_view argument);

// What CreateProcessW is given for a start.
struct ProcessCommand {
    // The program file itself; none when the system is to find the program by the
    // command line's first word (Notepad by its bare file name).
    std::optional<std::u16string> applicationName;
    std::u16string commandLine;
};

// A program without argument is named as the program file, so no part of a path with
// blanks can be taken for another program; a program with an argument is found by its
// name and gets the argument in quotation marks.
ProcessCommand CommandFor(const ProcessStart& start);

}  // namespace brennik::platform
