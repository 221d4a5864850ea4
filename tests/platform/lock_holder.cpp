// The second process of the lock's tests.
//   brennik_lock_holder SETTINGS HOLDING LET-GO: takes the panels' lock of the settings file
//     SETTINGS, creates the file HOLDING once it holds it, and holds it until the file LET-GO
//     appears (or a minute has passed).
//   brennik_lock_holder count SETTINGS COUNTER ROUNDS: ROUNDS times takes the lock file of
//     SETTINGS alone (as a panel on another computer would meet it), adds one to the number
//     in the file COUNTER, and lets go.
// Exit codes: 0 done, 2 wrong arguments, 3 no lock, 4 no word of holding.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "platform/file_check.h"
#include "platform/lock_file.h"
#include "platform/native_path.h"

namespace {

namespace fs = std::filesystem;

int HoldLock(const fs::path& settings, const fs::path& holding, const fs::path& letGo) {
    const auto lock = brennik::platform::FileLock::Acquire(
        brennik::platform::TextFromNativePath(settings), std::chrono::seconds(10));
    if (!lock || !lock.value().held()) {
        return 3;
    }
    if (!std::ofstream(holding)) {
        return 4;
    }
    for (int waited = 0; waited < 6000 && !fs::exists(letGo); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// Read, add one, write: lost counts if two processes ever held the lock file at once.
int Count(const fs::path& settings, const fs::path& counter, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        const auto lock = brennik::platform::LockFileHold::Take(
            brennik::platform::TextFromNativePath(settings), std::chrono::seconds(30));
        if (!lock || !lock.value().held()) {
            std::cerr << "round " << round << ": "
                      << brennik::platform::NativePath(lock.status().message()).string() << "\n";
            return 3;
        }
        if (const brennik::Status held = lock.value().Confirm(); !held) {
            std::cerr << "round " << round << ": "
                      << brennik::platform::NativePath(held.message()).string() << "\n";
            return 3;
        }
        long number = 0;
        std::ifstream(counter) >> number;
        std::ofstream(counter, std::ios::trunc) << number + 1;
    }
    return 0;
}

#ifdef _WIN32
using Argument = wchar_t*;
#else
using Argument = char*;
#endif

int Main(int argc, Argument* argv) {
    if (argc == 5 && fs::path(argv[1]) == "count") {
        return Count(argv[2], argv[3], std::stoi(fs::path(argv[4]).string()));
    }
    if (argc != 4) {
        return 2;
    }
    return HoldLock(argv[1], argv[2], argv[3]);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return Main(argc, argv);
}
#else
int main(int argc, char** argv) {
    return Main(argc, argv);
}
#endif
