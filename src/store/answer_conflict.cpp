#include "store/slot_write.h"
#include "store/slots.h"

namespace brennik {
namespace {

// 上書き: the slots in conflict keep the panel's arrangement and count as read where the file
// then held them, so that the write takes them from the panel unless the file has changed
// them once more.
void Overwrite(Module1& table, const SlotConflict& conflict) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!conflict.inConflict[slot]) {
            continue;
        }
        const SlotContent shown{table.ShownCaption[slot], table.ShownPath[slot]};
        const SlotContent read{table.SlotCaption[slot], table.SlotPath[slot]};
        // A slot of the group that the panel left as it read it: its arrangement is that.
        const bool changed = table.ChangedInPanel[slot] && shown != read;
        if (!changed) {
            table.ShownCaption[slot] = read.caption;
            table.ShownPath[slot] = read.path;
        }
        table.SlotCaption[slot] = conflict.fileCaption[slot];
        table.SlotPath[slot] = conflict.filePath[slot];
        table.ChangedInPanel[slot] = table.ShownCaption[slot] != table.SlotCaption[slot] ||
                                     table.ShownPath[slot] != table.SlotPath[slot];
    }
}

// 読み直す: the slots in conflict show what the file held and count as unchanged.
void Reread(Module1& table, const SlotConflict& conflict) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (!conflict.inConflict[slot]) {
            continue;
        }
        table.ShownCaption[slot] = table.SlotCaption[slot] = conflict.fileCaption[slot];
        table.ShownPath[slot] = table.SlotPath[slot] = conflict.filePath[slot];
        table.ChangedInPanel[slot] = false;
    }
}

}  // namespace

Status AnswerConflict(Module1& table, ConflictAnswer answer, const StoreOptions& options) {
    if (!table.Conflict) {
        return Status::Ok();
    }
    const SlotConflict conflict = *table.Conflict;
    table.Conflict.reset();
    if (answer == ConflictAnswer::Reread) {
        Reread(table, conflict);
    } else {
        Overwrite(table, conflict);
    }
    // A save goes on with the changes left, and shows the file even with none left; a drop's
    // write after 上書き writes the slots in conflict, and after 読み直す has nothing to write
    // (the panel's other changes wait for the save).
    if (conflict.save) {
        return SaveMerged(table, options);
    }
    return answer == ConflictAnswer::Overwrite ? WriteAtOnce(table, conflict.inConflict, options)
                                               : Status::Ok();
}

}  // namespace brennik
