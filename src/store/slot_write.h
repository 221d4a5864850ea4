#pragma once

#include "platform/status.h"
#include "store/module1.h"
#include "store/planned_file.h"
#include "store/slot_merge.h"
#include "store/store_options.h"

namespace brennik {

// One write of the panel's changes merged with the file's (MergeSlots), under the panels'
// lock: the panel's changes on the slots of writing, and those linked to them, and the
// file's everywhere else. Where both changed the same slots nothing is written: the failure
// has kind Conflict and table.Conflict names the slots and what the file held on them (save
// tells whether the write was a save). A file removed meanwhile is written as the panel
// shows it. The file as written, and the slots taken from the panel.
struct WrittenSlots {
    PlannedFile file;
    SlotSet fromPanel{};
    SlotSet pending{};  // see SlotMerge
};
Result<WrittenSlots> WriteMerged(Module1& table, const SlotSet& writing, bool save,
                                 const StoreOptions& options);

// SaveSlots without its shortcut: the file is read, merged and shown even when nothing
// changed in the panel (then nothing is written).
Status SaveMerged(Module1& table, const StoreOptions& options);

// A write made at once, as a drop's: the slots taken from the panel count as saved; its
// other changes, and the slots linked to them, wait for the next save as they were; every
// other slot shows what was written.
Status WriteAtOnce(Module1& table, const SlotSet& writing, const StoreOptions& options);

}  // namespace brennik
