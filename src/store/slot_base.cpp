#include "store/slot_base.h"

#include "store/placed_records.h"

namespace brennik {

void TakeRecords(Module1& table, const SettingsRecords& records) {
    table.SlotId = records.ids;
    table.SlotCaption = records.captions;
    table.SlotPath = records.paths;
    table.RecordsRead = records.count;
    table.FileEncoding = records.encoding;
    const PlacedRecords placed = PlaceRecords(records.ids, records.count);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        table.ReadCaption[slot].clear();
        table.ReadPath[slot].clear();
        if (const std::optional<int> record = placed[slot]) {
            table.ReadCaption[slot] = records.captions[static_cast<std::size_t>(*record)];
            table.ReadPath[slot] = records.paths[static_cast<std::size_t>(*record)];
        }
    }
    table.Conflict.reset();
}

void TakeWritten(Module1& table, const PlannedFile& planned,
                 const std::array<bool, kSlotCount>& pending) {
    table.SlotId = planned.ids;
    table.SlotCaption = planned.captions;
    table.SlotPath = planned.paths;
    table.RecordsRead = kSlotCount;
    table.FileEncoding = planned.encoding;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!pending[slot]) {
            table.ReadCaption[slot] = planned.captions[slot];
            table.ReadPath[slot] = planned.paths[slot];
        }
    }
    table.Conflict.reset();
}

}  // namespace brennik
