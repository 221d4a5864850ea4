#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/settings_folder.h"
#include "support/spawned_program.h"
#include "support/temp_folder.h"

namespace brennik::sharing {

// One process of a sharing run, its report in a file of the signals folder.
struct RunningProcess {
    std::string label;
    std::filesystem::path report;
    test::SpawnedProgram program;
};

// The processes of one sharing run on a settings file and a signals folder of their own.
class SharedRun {
public:
    // Starts brennik_sharing_process with its first argument, the settings file (through
    // the second mount when secondMount, see ThroughSecondMount), the signals folder and its
    // report file, then the rest of arguments.
    RunningProcess Start(const std::string& label, std::vector<std::filesystem::path> arguments,
                         bool secondMount = false);
    // Waits for the process; its report, after checking that it lost, doubled and failed
    // nothing. Only the report's first line is shown, unless the process failed.
    static std::string Finish(RunningProcess& process);
    // "go" once every panel (0 to panels - 1) has loaded the file (one that never does is
    // told), so that no panel's first load meets another's first save.
    void StartWhenLoaded(int panels);

    test::SettingsFolder settings;
    test::TempFolder signals;
};

// The file through the second mount BRENNIK_SHARING_SECOND_MOUNT=FROM=TO names (the path's
// beginning FROM made TO), as a panel on another computer sees it (tests/netfs); itself
// without one.
std::filesystem::path ThroughSecondMount(const std::filesystem::path& file);

// The rounds of a case: its own, or BRENNIK_SHARING_ROUNDS when set (bench/sharing-rounds.sh).
int RoundsOr(int rounds);

}  // namespace brennik::sharing
