#include "store/slot_write.h"
#include "store/slots.h"

namespace brennik {
namespace {

// 上書き: the slots in conflict keep the panel's arrangement and count as read where the file
// then held them, so that the write takes them from the panel unless the file has changed
// them once more.
void Overwrite(Module1& table, const SlotConflict& conflict) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!conflict.slots[slot]) {
            continue;
        }
        const SlotContent shown{table.ShownCaption[slot], table.ShownPath[slot]};
        const SlotContent read{table.ReadCaption[slot], table.ReadPath[slot]};
        // A slot of the group that the panel left as it read it: its arrangement is that.
        const bool changed = table.ChangedInPanel[slot] && shown != read;
        if (!changed) {
            table.ShownCaption[slot] = read.caption;
            table.ShownPath[slot] = read.path;
        }
        table.ReadCaption[slot] = conflict.fileCaption[slot];
        table.ReadPath[slot] = conflict.filePath[slot];
        table.ChangedInPanel[slot] = table.ShownCaption[slot] != table.ReadCaption[slot] ||
                                     table.ShownPath[slot] != table.ReadPath[slot];
    }
}

// 読み直す: the slots in conflict show what the file held and count as unchanged.
void Reread(Module1& table, SlotButtons& buttons, const SlotConflict& conflict) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!conflict.slots[slot]) {
            continue;
        }
        table.ShownCaption[slot] = table.ReadCaption[slot] = conflict.fileCaption[slot];
        table.ShownPath[slot] = table.ReadPath[slot] = conflict.filePath[slot];
        table.ChangedInPanel[slot] = false;
        buttons.SetCaption(static_cast<int>(slot), table.ShownCaption[slot]);
    }
}

}  // namespace

Status AnswerConflict(Module1& table, SlotButtons& buttons, ConflictAnswer answer,
                      const StoreOptions& options) {
    if (!table.Conflict) {
        return Status::Ok();
    }
    const SlotConflict conflict = *table.Conflict;
    table.Conflict.reset();
    if (answer == ConflictAnswer::Reread) {
        Reread(table, buttons, conflict);
        // A drop's write had nothing else to write: the panel's other changes wait.
        return conflict.save ? SaveSlots(table, buttons, options) : Status::Ok();
    }
    Overwrite(table, conflict);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (conflict.slots[slot]) {
            buttons.SetCaption(static_cast<int>(slot), table.ShownCaption[slot]);
        }
    }
    return conflict.save ? SaveSlots(table, buttons, options)
                         : WriteAtOnce(table, buttons, conflict.slots, options);
}

}  // namespace brennik
