/*
 * Compares the slots of a loaded file with the records that should be there: one pass over the
 * slots finds doubled and wrong ones, a second over made finds the lost.
 */
#include "support/record_check.h"

namespace brennik::test {

RecordCheck CheckRecords(const Module1& file, const std::map<std::u16string, std::u16string>& made,
                         const std::set<std::u16string>& takenOut) {
    RecordCheck check;
    std::map<std::u16string, int> held;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::u16string& caption = file.ShownCaption[slot];
        const std::u16string& path = file.ShownPath[slot];
        if (caption.empty() && path.empty()) {
            continue;
        }
        // Counts by caption alone, so a caption on three slots is listed twice.
        if (++held[caption] > 1) {
            check.doubled.push_back(caption);
        }
        const auto record = made.find(caption);
        // A caption that was never made is listed here too.
        if (record == made.end() || record->second != path) {
            check.wrongPath.push_back(caption);
        }
    }
    for (const auto& [caption, path] : made) {
        if (!takenOut.contains(caption) && !held.contains(caption)) {
            check.lost.push_back(caption);
        }
    }
    return check;
}

}  // namespace brennik::test
