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

RunningProcess SharedRun::Start(const std::string& label, std::vector<fs::path> arguments) {
    const fs::path report = signals.path() / (label + ".report");
    arguments.insert(arguments.begin() + 1,
                     {platform::NativePath(settings.path()), signals.path(), report});
    return {label, report, test::SpawnedProgram("brennik_sharing_process", arguments)};
}

std::string SharedRun::Finish(RunningProcess& process) {
    const int exitCode = process.program.Wait();
    const std::string report = test::ReadBytes(process.report.u16string());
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

int RoundsOr(int rounds) {
    const char* set = std::getenv("BRENNIK_SHARING_ROUNDS");
    return set ? std::atoi(set) : rounds;
}

}  // namespace brennik::sharing
