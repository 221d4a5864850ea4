#pragma once

#include <string>
#include <vector>

#include "panel/command_line.h"

namespace brennik::win32 {

// The Win32 window's side of the command line: the arguments as Windows splits them, and
// the answer told where the user sees it. What they mean is the panel's.

// The Win32 window's dialect: "brennik.exe" and its paragraph on where the settings live;
// no toolkit options.
extern const panel::CommandLineDialect kWin32CommandLine;

// The program's arguments after its name, as Windows splits its command line.
std::vector<std::u16string> ProgramArguments();

// Tells the user text: on the standard stream when the program has one (UTF-8 into a file
// or pipe), else in the console of the program that started it, else in a message box (a
// program started from Explorer has neither).
void TellUser(const std::u16string& text, bool isError);

}  // namespace brennik::win32
