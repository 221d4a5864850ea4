#include <algorithm>

#include "store/slot_base.h"
#include "store/slot_write.h"
#include "store/slots.h"

namespace brennik {

// The rule of a save: the file is read afresh and merged with the panel's changes since it
// last read or wrote the file (MergeSlots): a slot the user changed in this panel is written
// as the panel shows it, with the path that came with its caption, where the file holds
// otherwise; every other slot stays as the file holds it now, so the edits of other programs
// and other panels survive; where both changed the same slots nothing is written and the
// user is asked. The panel then shows what the file holds. Nothing changed, nothing is read
// or written.
Status SaveSlots(Module1& table, const StoreOptions& options) {
    if (std::ranges::none_of(table.ChangedInPanel, [](bool changed) { return changed; })) {
        return Status::Ok();
    }
    return SaveMerged(table, options);
}

Status SaveMerged(Module1& table, const StoreOptions& options) {
    SlotSet everySlot;
    everySlot.fill(true);
    const Result<WrittenSlots> written = WriteMerged(table, everySlot, true, options);
    if (!written) {
        return written.status();
    }
    TakeWritten(table, written.value().file);
    ShowFile(table);
    return Status::Ok();
}

}  // namespace brennik
