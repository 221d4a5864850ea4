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

}  // namespace

void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PutMark(const fs::path& mark) {
    std::ofstream{mark};
}

bool AwaitMark(const fs::path& mark, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!Exists(mark) && std::chrono::steady_clock::now() < end) {
        Pause();
    }
    return Exists(mark);
}

fs::path GoMark(const fs::path& signals) {
    return signals / "go";
}

fs::path StopMark(const fs::path& signals) {
    return signals / "stop";
}

void HoldOpenForEditors(const fs::path& signals, int panel, std::chrono::milliseconds limit) {
    const fs::path open = signals / ("open." + std::to_string(panel));
    const fs::path busy = signals / ("busy." + std::to_string(panel));
    PutMark(open);
    const auto end = std::chrono::steady_clock::now() + limit;
    std::error_code error;
    // An editor's take is one rename, so "open" gone and "busy" gone means done; when no
    // editor came in time, the mark is taken back (unless one takes it just then).
    while (Exists(open) || Exists(busy)) {
        if (std::chrono::steady_clock::now() >= end && fs::remove(open, error)) {
            return;
        }
        Pause();
    }
}

std::optional<fs::path> TakeOpenMoment(const fs::path& signals) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(signals, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("open.")) {
            continue;
        }
        const fs::path busy = signals / ("busy." + name.substr(5));
        fs::rename(entry.path(), busy, error);
        if (!error) {
            return busy;
        }
    }
    return std::nullopt;
}

void EndMoment(const fs::path& taken) {
    std::error_code error;
    fs::remove(taken, error);
}

}  // namespace brennik::sharing
