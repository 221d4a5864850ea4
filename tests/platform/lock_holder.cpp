// Takes the panels' lock of the settings file named by its first argument, creates the file
// named by its second once it holds it, and holds it until the file named by its third
// appears (or a minute has passed). Exit codes: 0 let go, 3 no lock, 4 no word of holding.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/file_check.h"
#include "platform/native_path.h"

namespace {

int HoldLock(const std::filesystem::path& settings, const std::filesystem::path& holding,
             const std::filesystem::path& letGo) {
    const auto lock = brennik::platform::FileLock::Acquire(
        brennik::platform::TextFromNativePath(settings), std::chrono::seconds(10));
    if (!lock || !lock.value().held()) {
        return 3;
    }
    if (!std::ofstream(holding)) {
        return 4;
    }
    for (int waited = 0; waited < 6000 && !std::filesystem::exists(letGo); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    if (argc != 4) {
        return 2;
    }
    return HoldLock(argv[1], argv[2], argv[3]);
}
