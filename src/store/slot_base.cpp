/*
 * Keeps the table's base, what the file holds for each slot, apart from the texts the panel shows.
 * Taking a file changes only the base, so one of the Show functions has to follow before the
 * panel's texts agree with it.
 */
#include "store/slot_base.h"

#include "store/placed_records.h"

namespace brennik {

void TakeFile(Module1& table, const SettingsRecords& file,
              const std::array<bool, kSlotCount>& pending) {
    const PlacedRecords placed = PlaceRecords(file.records);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (pending[slot]) {
            continue;
        }
        const std::optional<int> record = placed[slot];
        const FileRecord* held =
            record ? &file.records[static_cast<std::size_t>(*record)] : nullptr;
        table.SlotCaption[slot] = held ? held->caption : u"";
        table.SlotPath[slot] = held ? held->path : u"";
        // -1 marks a slot on which no record shows.
        table.SlotRecord[slot] = record.value_or(-1);
    }
    table.RecordsRead = file.count();
    table.FileEncoding = file.encoding;
    table.Conflict.reset();
}

void TakeWritten(Module1& table, const PlannedFile& written,
                 const std::array<bool, kSlotCount>& pending) {
    // The written text is parsed like a file that was read, so placement, count and encoding
    // follow the same path.
    TakeFile(table, RecordsOfText(written.text, written.encoding), pending);
}

void ShowFile(Module1& table) {
    // With the flags cleared first, ShowUnchanged skips no slot.
    table.ChangedInPanel.fill(false);
    ShowUnchanged(table);
}

void ShowUnchanged(Module1& table) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!table.ChangedInPanel[slot]) {
            table.ShownCaption[slot] = table.SlotCaption[slot];
            table.ShownPath[slot] = table.SlotPath[slot];
        }
    }
}

}  // namespace brennik
