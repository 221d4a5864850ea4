#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation.h"

namespace brennik::platform {

// The command line "Run" of the script shell is given to open path: the path in
// quotation marks, so that blanks in it cannot split it into program and arguments.
std::u16string ShellRunCommand(std::u16string_view path);

// The arguments as the member is to get them. "Run" of an object created as
// "WScript.Shell" takes a command line where the launcher hands it a path: its first
// argument, a text, becomes ShellRunCommand of it. Everything else stays as it is.
std::vector<Value> ArgumentsFor(std::u16string_view origin, std::u16string_view member,
                                std::vector<Value> arguments);

// Whether the call is "Run" of an object created as "WScript.Shell" told to wait until the
// program it starts has ended (its third argument True): a call that blocks the thread.
bool WaitsForProgram(std::u16string_view origin, std::u16string_view member,
                     const std::vector<Value>& arguments);

}  // namespace brennik::platform
