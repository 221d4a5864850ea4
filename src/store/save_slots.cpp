#include <array>
#include <string>

#include "store/placed_records.h"
#include "store/slot_file.h"
#include "store/slot_number.h"
#include "store/slots.h"

namespace brennik {
namespace {

// What a save writes for a slot whose record the file no longer holds (another program
// removed it, or spoiled its slot number): when a record that no slot took holds the
// caption the slot shows, it lost only its number, and comes back with its path (each
// such record once, the first in file order); otherwise the record is gone, and so is
// the slot's content. An empty caption is never looked up, so an empty slot never
// gains a path.
void TakeByCaption(Module1& table, std::size_t slot, const std::u16string& caption,
                   std::array<bool, kSlotCount>& taken) {
    table.NewCaption[slot].clear();
    table.NewPath[slot].clear();
    if (caption.empty()) {
        return;
    }
    for (int k = 0; k < table.RecordsRead && k < kSlotCount; ++k) {
        const auto record = static_cast<std::size_t>(k);
        if (!taken[record] && table.SlotCaption[record] == caption) {
            taken[record] = true;
            table.NewCaption[slot] = caption;
            table.NewPath[slot] = table.SlotPath[record];
            return;
        }
    }
}

}  // namespace

// The rule of a save: the file is read afresh; a slot the user changed in this panel
// since it last read or wrote the file is written as the panel shows it, with the path
// that came with its caption; every other slot is written as the file holds it now, so
// the edits of other programs and other panels survive. Record i is written with slot
// number i. The panel then shows what was written.
Status SaveSlots(Module1& table, SlotButtons& buttons) {
    table.LastSlot = kSlotCount - 1;
    if (Status status = ReadSlotFile(table); !status) {
        return status;
    }
    const PlacedRecords placed = PlaceRecords(table);
    std::array<bool, kSlotCount> taken{};
    for (const std::optional<int>& record : placed) {
        if (record) {
            taken[static_cast<std::size_t>(*record)] = true;
        }
    }
    const std::int16_t last = table.LastSlot;
    for (std::int16_t index = 0; index <= last; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        table.SlotId[slot] = SlotNumeral(index);
        if (table.ChangedInPanel[slot]) {
            table.NewCaption[slot] = buttons.Caption(index);
            table.NewPath[slot] = table.ShownPath[slot];
        } else if (const std::optional<int> record = placed[slot]) {
            table.NewCaption[slot] = table.SlotCaption[static_cast<std::size_t>(*record)];
            table.NewPath[slot] = table.SlotPath[static_cast<std::size_t>(*record)];
        } else {
            TakeByCaption(table, slot, buttons.Caption(index), taken);
        }
    }
    if (Status status = WriteSlotFile(table, table.NewCaption, table.NewPath); !status) {
        return status;
    }
    for (std::int16_t index = 0; index <= last; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        buttons.SetCaption(index, table.NewCaption[slot]);
        table.ShownPath[slot] = table.NewPath[slot];
        table.ChangedInPanel[slot] = false;
    }
    return Status::Ok();
}

}  // namespace brennik
