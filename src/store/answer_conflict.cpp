#include <algorithm>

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

// What a drop's write takes from the panel after the answer: 上書き adds the slots in
// conflict to those it was to write; 読み直す leaves those outside the conflict that still
// show the panel's change (the dropped slot, when the conflict met after an earlier answer
// lay on other slots of its group alone). Empty when nothing is left to write.
SlotSet DropWriting(const Module1& table, const SlotConflict& conflict, ConflictAnswer answer) {
    SlotSet writing{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        writing[slot] = answer == ConflictAnswer::Overwrite
                            ? conflict.writing[slot] || conflict.inConflict[slot]
                            : conflict.writing[slot] && table.ChangedInPanel[slot];
    }
    return writing;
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
    // write goes on with its slots (the panel's other changes wait for the save).
    if (conflict.save) {
        return SaveMerged(table, options);
    }
    const SlotSet writing = DropWriting(table, conflict, answer);
    if (std::ranges::none_of(writing, [](bool slot) { return slot; })) {
        return Status::Ok();
    }
    return WriteAtOnce(table, writing, options);
}

}  // namespace brennik
