#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "panel/command_line.h"
#include "window/qt/display_check.h"

namespace brennik {

// The Qt window's side of the command line: Qt's own options, the arguments and the
// environment as Linux gives them, the display check, and the answer told on the standard
// streams. What the program's own options mean is the panel's.

// The Qt window's dialect: "brennik", its paragraph on where the settings live, and Qt's
// options, accepted and left to Qt.
extern const panel::CommandLineDialect kQtCommandLine;

// The panel's reading of arguments in the Qt dialect; a run that would start its window
// without a display to show it on ends with status 1 and says why.
panel::CommandLineAnswer ReadQtCommandLine(const std::vector<std::u16string>& arguments,
                                           const DisplayEnvironment& environment);

// The arguments of main after the program's name, each as the system gave it (bytes that are
// not UTF-8 survive, as in file names).
std::vector<std::u16string> ArgumentsOf(int argc, char* argv[]);

// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM of this process.
DisplayEnvironment DisplayEnvironmentOfProcess();

// Prints the answer: its output on out (standard output), its errors on errors (standard
// error), each in the system's bytes (a path's bytes as they came).
void TellUser(const panel::CommandLineAnswer& answer, std::FILE* out, std::FILE* errors);

}  // namespace brennik
