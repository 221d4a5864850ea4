#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace brennik {

// What the command line asks of a run. Read before the window toolkit starts, so that
// --help and --version need no display and touch no file.
struct CommandLine {
    // Set when the run ends at once with this exit status: 0 after --help or --version,
    // 2 after a command line that could not be read.
    std::optional<int> exitStatus;
    // What to print: for standard output, and for standard error (in UTF-8).
    std::string output;
    std::string errors;
    // Otherwise the settings file this run uses: the one --settings names, else the one the
    // settings-location rule finds.
    std::u16string settingsFile;
};

// Reads the arguments after the program's name. The window toolkit's own options
// (-platform, -display, -session ...) are accepted and left to it.
CommandLine ReadCommandLine(const QStringList& arguments);

// The arguments of main after the program's name, each as the system gave it (bytes that are
// not UTF-8 survive, as in file names).
QStringList ArgumentsOf(int argc, char* argv[]);

}  // namespace brennik
