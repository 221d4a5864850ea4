#include "store/slot_base.h"
#include "store/slot_write.h"
#include "store/slots.h"

namespace brennik {

// The rule of a save: the file is read afresh and merged with the panel's changes since it
// last read or wrote the file (MergeSlots): a slot the user changed in this panel is written
// as the panel shows it, with the path that came with its caption; every other slot is
// written as the file holds it now, so the edits of other programs and other panels
// survive; where both changed the same slots nothing is written and the user is asked.
// Record i is written with slot number i. The panel then shows what was written.
Status SaveSlots(Module1& table, SlotButtons& buttons, const StoreOptions& options) {
    SlotSet everySlot;
    everySlot.fill(true);
    const Result<WrittenSlots> written = WriteMerged(table, everySlot, true, options);
    if (!written) {
        return written.status();
    }
    const PlannedFile& file = written.value().file;
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        buttons.SetCaption(k, file.captions[slot]);
        table.ShownCaption[slot] = file.captions[slot];
        table.ShownPath[slot] = file.paths[slot];
        table.ChangedInPanel[slot] = false;
    }
    TakeWritten(table, file);
    return Status::Ok();
}

}  // namespace brennik
