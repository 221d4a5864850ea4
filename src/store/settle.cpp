/*
 * Reads the settings file again at intervals until a read is steady and holds enough records, a
 * read fails, or the allowed waiting is used up.
 */
#include "store/settle.h"

#include <thread>

namespace brennik {
namespace {

void Sleep(const SettlePolicy& settle) {
    if (settle.sleep) {
        settle.sleep(settle.interval);
    } else {
        std::this_thread::sleep_for(settle.interval);
    }
}

bool Unsettled(const SettingsRecords& records, int knownRecords) {
    return !records.steady || records.count() < knownRecords;
}

}  // namespace

Result<SettingsRecords> ReadSettled(const std::u16string& path, int knownRecords,
                                    const SettlePolicy& settle, bool withTail) {
    Result<SettingsRecords> read = ReadSettingsFile(path, {}, withTail);
    // waited adds up the intervals, not the time the reads take; with a limit of 0 the first read
    // is returned as it is.
    for (auto waited = std::chrono::milliseconds::zero();
         read && Unsettled(read.value(), knownRecords) && waited < settle.limit;
         waited += settle.interval) {
        Sleep(settle);
        read = ReadSettingsFile(path, {}, withTail);
    }
    return read;
}

}  // namespace brennik
