#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brennik::win32 {

// What the command line asks of a run, as on Linux: --settings FILE, -h/--help, -v/--version.
// Read before the window is made, so that --help and --version touch no file.
struct CommandLine {
    // Set when the run ends at once with this exit status: 0 after --help or --version,
    // 2 after a command line that could not be read.
    std::optional<int> exitStatus;
    // What to tell the user: the answer, and what went wrong.
    std::u16string output;
    std::u16string errors;
    // Otherwise the settings file this run uses: the one --settings names, else the one the
    // settings-location rule finds.
    std::u16string settingsFile;
};

// Reads the arguments after the program's name. An option is written with one dash or two,
// its value after "=" or as the next argument.
CommandLine ReadCommandLine(const std::vector<std::u16string>& arguments);

// The program's arguments after its name, as Windows splits its command line.
std::vector<std::u16string> ProgramArguments();

// Tells the user text: on the standard stream when the program has one (UTF-8 into a file
// or pipe), else in the console of the program that started it, else in a message box (a
// program started from Explorer has neither).
void TellUser(const std::u16string& text, bool isError);

}  // namespace brennik::win32
