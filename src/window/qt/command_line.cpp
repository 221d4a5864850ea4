/*
 * Takes the process's arguments and environment in as UTF-16 text and gives the answer out as
 * bytes, converting both ways as native paths so that a file name's bytes survive.
 */
#include "window/qt/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "platform/native_path.h"

namespace brennik {
namespace {

std::u16string Variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which counts as empty here.
    return value == nullptr ? std::u16string() : platform::TextFromNativePath(value);
}

// Bytes as the system names a file: the text's own, not a re-encoding of them.
void Print(std::FILE* stream, const std::u16string& text) {
    const std::string bytes = platform::NativePath(text).string();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    // Flushed at once, so TellUser's output has left the buffer before its errors are written.
    std::fflush(stream);
}

}  // namespace

std::vector<std::u16string> ArgumentsOf(int argc, char* argv[]) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(platform::TextFromNativePath(argv[i]));
    }
    return arguments;
}

panel::DisplayEnvironment DisplayEnvironmentOfProcess() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

void TellUser(const panel::CommandLineAnswer& answer, std::FILE* out, std::FILE* errors) {
    Print(out, answer.output);
    Print(errors, answer.errors);
}

}  // namespace brennik
