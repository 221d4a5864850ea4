#pragma once

#include <string>
#include <vector>

namespace brennik::test {

// A test program's arguments after its name, as texts in memory: from wmain's (Windows) or
// main's in the system's form.
#ifdef _WIN32
std::vector<std::u16string> ProgramArguments(int argc, wchar_t** argv);
#else
std::vector<std::u16string> ProgramArguments(int argc, char** argv);
#endif

}  // namespace brennik::test
