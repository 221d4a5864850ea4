#include "sharing/save_window.h"

#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace brennik::sharing {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A moment is taken by creating its folder under "taken" (one creator wins on every system,
// unlike two renames of one file under Wine), and only while its "open" mark is up; the
// folders stay, so that an editor that saw the mark late cannot take it again.
bool Take(const fs::path& signals, const std::string& moment) {
    std::error_code error;
    fs::create_directories(signals / "taken", error);
    return fs::create_directory(signals / "taken" / moment, error) &&
           Exists(signals / ("open." + moment));
}

}  // namespace

void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Tried again for a while: smbnetfs fails a create with EIO now and then.
void PutMark(const fs::path& mark) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!(std::ofstream{mark} && Exists(mark)) && std::chrono::steady_clock::now() < end) {
        Pause();
    }
}

bool AwaitMark(const fs::path& mark, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!Exists(mark) && std::chrono::steady_clock::now() < end) {
        Pause();
    }
    return Exists(mark);
}

fs::path LoadedMark(const fs::path& signals, int panel) {
    return signals / ("loaded." + std::to_string(panel));
}

fs::path GoMark(const fs::path& signals) {
    return signals / "go";
}

fs::path StopMark(const fs::path& signals) {
    return signals / "stop";
}

void HoldOpenForEditors(const fs::path& signals, const std::string& moment,
                        std::chrono::milliseconds limit) {
    const fs::path open = signals / ("open." + moment);
    const fs::path done = signals / ("done." + moment);
    PutMark(open);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!Exists(done)) {
        if (std::chrono::steady_clock::now() >= end) {
            // No editor came (taken back, so that none comes late), or the one that took
            // it never said it was done (it failed; its report tells).
            Take(signals, moment);
            break;
        }
        Pause();
    }
    std::error_code error;
    fs::remove(open, error);
    fs::remove(done, error);
}

std::optional<std::string> TakeOpenMoment(const fs::path& signals) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(signals, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("open.") && Take(signals, name.substr(5))) {
            return name.substr(5);
        }
    }
    return std::nullopt;
}

void EndMoment(const fs::path& signals, const std::string& moment) {
    PutMark(signals / ("done." + moment));
}

}  // namespace brennik::sharing
