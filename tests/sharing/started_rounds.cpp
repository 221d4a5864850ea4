/*
 * Takes a panel process through its load, the wait for the start and its rounds, and ends the run
 * at the first failure, which it leaves in the report. The loaded mark goes up only after a
 * successful load.
 */
#include "sharing/started_rounds.h"

#include <chrono>

#include "platform/native_path.h"
#include "sharing/save_window.h"

namespace brennik::sharing {
namespace {

constexpr std::chrono::milliseconds kRunLimit{60000};

}  // namespace

void RunStartedRounds(const SharedPlace& place, int panel, int rounds,
                      const std::function<Status()>& load,
                      const std::function<Status(int round)>& round, RunReport& report) {
    if (Status loaded = load(); !loaded) {
        report.failure = Utf8(loaded.message());
        return;
    }
    PutMark(LoadedMark(place.signals, panel));
    if (!AwaitMark(GoMark(place.signals), kRunLimit)) {
        report.failure = "the run did not start";
        return;
    }
    for (int r = 1; r <= rounds; ++r) {
        if (Status done = round(r); !done) {
            report.failure = "round " + std::to_string(r) + ": " + Utf8(done.message());
            return;
        }
        // Counted only once the round has succeeded: when round 3 fails, a fresh report says 2
        // made and its failure names round 3.
        ++report.made;
    }
}

std::string Utf8(const std::u16string& text) {
    const std::u8string bytes = platform::NativePath(text).u8string();
    return {bytes.begin(), bytes.end()};
}

}  // namespace brennik::sharing
