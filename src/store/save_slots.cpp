#include <string>

#include "slot_file.h"
#include "slot_number.h"
#include "slots.h"

namespace brennik {

Status SaveSlots(Module1& table, SlotButtons& buttons) {
    table.LastSlot = kSlotCount - 1;
    if (Status status = ReadSlotFile(table); !status) {
        return status;
    }
    const std::int16_t last = table.LastSlot;
    for (std::int16_t index = 0; index <= last; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        table.SlotId[slot] = SlotNumeral(index);
        table.NewCaption[slot] = buttons.Caption(index);
        // A caption that no stored record holds gets an empty path, never one left over
        // from an earlier save.
        table.NewPath[slot].clear();
        const std::int16_t lastRecord = table.LastSlot;
        for (std::int16_t k = 0; k <= lastRecord; ++k) {
            const auto record = static_cast<std::size_t>(k);
            if (table.SlotCaption[record] == table.NewCaption[slot]) {
                table.NewPath[slot] = table.SlotPath[record];
                break;
            }
        }
    }
    return WriteSlotFile(table, table.NewCaption, table.NewPath);
}

}  // namespace brennik
