#include "store/placed_records.h"

#include "store/slot_number.h"

namespace brennik {

PlacedRecords PlaceRecords(const SlotTexts& ids, int count) {
    PlacedRecords placed;
    const int held = count < kSlotCount ? count : kSlotCount;
    for (int record = 0; record < held; ++record) {
        if (const std::optional<int> slot = SlotIndexOf(ids[static_cast<std::size_t>(record)])) {
            placed[static_cast<std::size_t>(*slot)] = record;
        }
    }
    // The records a short file lacks stand in only where no record of the file lies.
    for (int record = held; record < kSlotCount; ++record) {
        if (const std::optional<int> slot = SlotIndexOf(ids[static_cast<std::size_t>(record)]);
            slot && !placed[static_cast<std::size_t>(*slot)]) {
            placed[static_cast<std::size_t>(*slot)] = record;
        }
    }
    return placed;
}

}  // namespace brennik
