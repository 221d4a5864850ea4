#include "store/plan_write.h"
#include "store/settings_update.h"
#include "store/slot_base.h"
#include "store/slots.h"

namespace brennik {

// The rule of a save: the file is read afresh; a slot the user changed in this panel
// since it last read or wrote the file is written as the panel shows it, with the path
// that came with its caption; every other slot is written as the file holds it now, so
// the edits of other programs and other panels survive. Record i is written with slot
// number i. The panel then shows what was written.
Status SaveSlots(Module1& table, SlotButtons& buttons, const StoreOptions& options) {
    const Result<PlannedFile> written = UpdateSettingsFile(
        table.SettingsPath, table.RecordsRead, options, [&table](const SettingsRecords* found) {
            return found ? PlanWrite(table, *found, table.ChangedInPanel) : PlanShown(table);
        });
    if (!written) {
        return written.status();
    }
    const PlannedFile& file = written.value();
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
