#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennik::panel {

// What differs between the two windows' command lines; each window holds its own.
struct CommandLineDialect {
    std::u16string_view program;  // the program's name as the user types it
    // The usage text's paragraph on where the settings file lives when --settings is absent.
    std::u16string_view settingsRule;
    // The window toolkit's own options, accepted and left to it: those that take a value and
    // those that take none.
    std::span<const std::u16string_view> toolkitValueOptions;
    std::span<const std::u16string_view> toolkitSwitches;
};

// Why a run ends before its window.
enum class CommandLineEnd {
    None,             // the window starts
    Answered,         // --help or --version: status 0
    UnknownOption,    // status 2 from here on
    ExtraArgument,    // an argument that is no option
    MissingValue,     // an option without its value (--settings without a file name)
    UnexpectedValue,  // a value given to an option that takes none
    NoDisplay,        // status 1: no display to show the window on (the window's check)
};

// What the command line asks of a run. Read before the window is made, so that --help and
// --version need no display and touch no file.
struct CommandLineAnswer {
    CommandLineEnd end = CommandLineEnd::None;
    // Set when the run ends at once with this exit status.
    std::optional<int> exitStatus;
    // What to tell the user: the answer (standard output), and what went wrong (standard
    // error).
    std::u16string output;
    std::u16string errors;
    // When the window starts, and in --help: the settings file of this run, the one
    // --settings names, else the one the settings-location rule finds.
    std::u16string settingsFile;
    // The toolkit's options that took a value, by name without dashes, in the order given;
    // the window reads what it needs of them (a display named on the command line, say).
    std::vector<std::pair<std::u16string, std::u16string>> toolkitValues;
};

// Reads the arguments after the program's name. An option is written with one dash or two,
// its value after "=" or as the next argument; "--" ends the options.
CommandLineAnswer ReadCommandLine(const std::vector<std::u16string>& arguments,
                                  const CommandLineDialect& dialect);

// "Brennik 1.00": the program and its version, from the project's version.
std::u16string VersionText();

}  // namespace brennik::panel
