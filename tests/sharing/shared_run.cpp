/*
 * Starts the processes of a sharing run, holds them at a common start and gathers their reports.
 * Start passes each process the settings file, the signals folder and a report path made from its
 * label, so labels must differ within a run. StartWhenLoaded then waits for the panels' marks
 * before it puts up "go", and Finish waits for a process to exit before reading its report.
 */
#include "sharing/shared_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/native_path.h"
#include "sharing/save_window.h"

namespace brennik::sharing {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kLoadLimit{60000};

}  // namespace

RunningProcess SharedRun::Start(const std::string& label, std::vector<fs::path> arguments,
                                bool secondMount) {
    const fs::path report = signals.path() / (label + ".report");
    const fs::path file = platform::NativePath(settings.path());
    // Goes in after the first argument, so arguments must not be empty: "panel", "0", "5", "0"
    // becomes "panel", settings, signals, report, "0", "5", "0".
    arguments.insert(arguments.begin() + 1,
                     {secondMount ? ThroughSecondMount(file) : file, signals.path(), report});
    return {label, report, test::SpawnedProgram("brennik_sharing_process", arguments)};
}

std::string SharedRun::Finish(RunningProcess& process) {
    const int exitCode = process.program.Wait();
    const std::string report = test::ReadBytes(process.report.u16string());
    // Without a newline, find gives npos and npos + 1 wraps to 0, so first is empty.
    const std::string first = report.substr(0, report.find('\n') + 1);
    std::cout << "sharing: " << process.label << ": " << (exitCode == 0 ? first : report);
    EXPECT_EQ(exitCode, 0) << process.label << ": " << report;
    return report;
}

void SharedRun::StartWhenLoaded(int panels) {
    for (int p = 0; p < panels; ++p) {
        EXPECT_TRUE(AwaitMark(LoadedMark(signals.path(), p), kLoadLimit))
            << "panel " << p << " did not load the file";
    }
    PutMark(GoMark(signals.path()));
}

fs::path ThroughSecondMount(const fs::path& file) {
    const char* mounts = std::getenv("BRENNIK_SHARING_SECOND_MOUNT");
    const std::string text = file.string();
    const std::string pair = mounts ? mounts : "";
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos || !text.starts_with(pair.substr(0, equals))) {
        return file;
    }
    // With "/a=/b", equals is 2, which is also the length of FROM: "/a/x" keeps "/x" and becomes
    // "/b/x".
    return fs::path(pair.substr(equals + 1) + text.substr(equals));
}

int RoundsOr(int rounds) {
    const char* set = std::getenv("BRENNIK_SHARING_ROUNDS");
    return set ? std::atoi(set) : rounds;
}

}  // namespace brennik::sharing
