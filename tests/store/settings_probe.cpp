// Reports where the settings file of a run would be, as the program's start-up finds it, in
// UTF-8 to the file named by its first argument; with --start it then starts as the panel
// does (a missing file and its folder created) and adds a line "ok" or the message shown.
// Usage: settings_probe REPORT [--start] [--settings FILE]
#include <optional>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "store/settings_location.h"
#include "store/slots.h"
#include "support/program_arguments.h"
#include "support/temp_folder.h"

namespace {

std::string Utf8(const std::u16string& text) {
    const std::u8string bytes = brennik::platform::NativePath(text).u8string();
    return {bytes.begin(), bytes.end()};
}

int Probe(const std::vector<std::u16string>& arguments) {
    if (arguments.empty()) {
        return 2;
    }
    bool start = false;
    std::optional<std::u16string> named;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == u"--start") {
            start = true;
        } else if (arguments[i] == u"--settings" && i + 1 < arguments.size()) {
            named = arguments[++i];
        } else {
            return 2;
        }
    }
    const std::u16string path = brennik::LocateSettingsFile(named);
    std::string report = Utf8(path) + "\n";
    if (start) {
        brennik::Module1 table;
        const brennik::Status started = brennik::LoadSlotsAtStartup(table, path);
        report += started ? std::string("ok") : Utf8(started.message());
        report += "\n";
    }
    brennik::test::WriteBytes(arguments[0], report);
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return Probe(brennik::test::ProgramArguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    return Probe(brennik::test::ProgramArguments(argc, argv));
}
#endif
