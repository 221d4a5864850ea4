#include <algorithm>

#include "store/plan_write.h"
#include "store/settings_update.h"
#include "store/slot_base.h"
#include "store/slots.h"

namespace brennik {

// The rule of a save: the file is read afresh; a slot the user changed in this panel
// since it last read or wrote the file is written as the panel shows it, with the path
// that came with its caption, where the file holds otherwise; every other slot stays as
// the file holds it now, so the edits of other programs and other panels survive. The
// panel then shows what the file holds. Nothing changed, nothing is read or written.
Status SaveSlots(Module1& table, SlotButtons& buttons, const StoreOptions& options) {
    if (std::ranges::none_of(table.ChangedInPanel, [](bool changed) { return changed; })) {
        return Status::Ok();
    }
    const Result<PlannedFile> written = UpdateSettingsFile(
        table.SettingsPath, table.RecordsRead, options, [&table](const SettingsRecords* found) {
            return found ? PlanWrite(table, *found, table.ChangedInPanel) : PlanShown(table);
        });
    if (!written) {
        return written.status();
    }
    TakeWritten(table, written.value());
    ShowFile(table, buttons);
    return Status::Ok();
}

}  // namespace brennik
