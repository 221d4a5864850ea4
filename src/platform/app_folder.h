#pragma once

#include <string>

namespace brennik::platform {

// The folder that holds the program file, without a trailing separator.
std::u16string ApplicationFolder();

// The separator of folders in a path: "\" on Windows, "/" elsewhere.
char16_t PathSeparator();

}  // namespace brennik::platform
