#pragma once

#include <string>

namespace brennik::test {

// Whose temporary file a test leaves beside the settings file.
enum class Computer { This, Another, Unnamed, NotOurs };

// The part of the temporary file's name after "<file>.brennik-" for process: this
// computer's or another's, an older name without a computer, or a name not of ours.
std::string TemporaryNameRestOf(Computer computer, unsigned long process);

}  // namespace brennik::test
