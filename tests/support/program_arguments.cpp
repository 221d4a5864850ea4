/*
 * Turns the command line of a test program into UTF-16 texts, with one variant per platform, since
 * Windows passes wide characters and other systems pass bytes.
 */
#include "support/program_arguments.h"

#include "platform/native_path.h"

namespace brennik::test {

#ifdef _WIN32
std::vector<std::u16string> ProgramArguments(int argc, wchar_t** argv) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        // On Windows wchar_t is a 16-bit UTF-16 unit, so the characters are copied without
        // conversion.
        arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    }
    return arguments;
}
#else
std::vector<std::u16string> ProgramArguments(int argc, char** argv) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(platform::TextFromNativePath(argv[i]));
    }
    return arguments;
}
#endif

}  // namespace brennik::test
