#include "store/slot_base.h"

#include "store/placed_records.h"
#include "store/visible_caption.h"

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
        table.SlotRecord[slot] = record.value_or(-1);
    }
    table.RecordsRead = file.count();
    table.FileEncoding = file.encoding;
    table.Conflict.reset();
}

void TakeWritten(Module1& table, const PlannedFile& written,
                 const std::array<bool, kSlotCount>& pending) {
    TakeFile(table, RecordsOfText(written.text, written.encoding), pending);
}

void ShowFile(Module1& table, SlotButtons& buttons) {
    table.ChangedInPanel.fill(false);
    ShowUnchanged(table, buttons);
}

void ShowUnchanged(Module1& table, SlotButtons& buttons) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (!table.ChangedInPanel[s]) {
            table.ShownCaption[s] = table.SlotCaption[s];
            table.ShownPath[s] = table.SlotPath[s];
            ShowCaption(table, buttons, slot);
        }
    }
}

void ShowCaption(const Module1& table, SlotButtons& buttons, int index) {
    buttons.SetCaption(index, VisibleCaption(table.ShownCaption[static_cast<std::size_t>(index)]));
}

}  // namespace brennik
