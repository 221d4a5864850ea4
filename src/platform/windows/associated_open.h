#pragma once

#include <string>

#include "platform/status.h"

namespace brennik::platform {

// Opens path with the program Windows associates with its type (the verb "open", window
// style 1), without a message box of the shell's own, and does not wait for that program.
Status OpenWithAssociatedProgram(const std::u16string& path);

}  // namespace brennik::platform
