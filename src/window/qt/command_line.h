#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "panel/command_line.h"

namespace brennik {

// The Qt window's side of the command line: the arguments and the environment as Linux gives
// them, and the answer told on the standard streams. What they mean is the panel's.

// The arguments of main after the program's name, each as the system gave it (bytes that are
// not UTF-8 survive, as in file names).
std::vector<std::u16string> ArgumentsOf(int argc, char* argv[]);

// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM of this process.
panel::DisplayEnvironment DisplayEnvironmentOfProcess();

// Prints the answer: its output on out (standard output), its errors on errors (standard
// error), each in the system's bytes (a path's bytes as they came).
void TellUser(const panel::CommandLineAnswer& answer, std::FILE* out, std::FILE* errors);

}  // namespace brennik
