#pragma once

#include <filesystem>
#include <string>

#include "support/spawned_program.h"  // ThisProgramsFolder

namespace brennik::test {

// Runs program with the arguments (the rest of its command line, quoted as it needs) in the
// current folder workingFolder and waits for it; its exit code, or 0x80000000 | the error
// when it could not be started.
unsigned long RunAndWait(const std::filesystem::path& program, const std::wstring& arguments,
                         const std::filesystem::path& workingFolder);

// Quotes one argument for a command line whose arguments hold no quotation marks.
std::wstring Quoted(const std::filesystem::path& argument);

}  // namespace brennik::test
