#include <vector>

#include "platform/app_folder.h"
#include "store/dropped_caption.h"
#include "store/record_bytes.h"
#include "store/slot_write.h"
#include "store/slots.h"

namespace brennik {

// The slot takes the caption and the path at once, and the file's record of the slot is
// written with them (and the panel's changes linked to it); no other record changes
// (PlanWrite), so swaps and clears on other slots stay pending for the next save, and the
// slots not changed in this panel show what the file holds now. When the file cannot be
// written, or a conflict waits for the user's answer, the slot stays changed and shows the
// dropped file.
Status RegisterDroppedFile(Module1& table, std::int16_t index, const DroppedData& data,
                           const StoreOptions& options) {
    if (index < 0 || index >= kSlotCount || !data.OffersFileList()) {
        return Status::Ok();
    }
    const std::vector<std::u16string> paths = data.FilePaths();
    if (paths.empty()) {
        return Status::Ok();
    }
    const std::u16string& path = paths.front();
    // A path the file cannot hold changes nothing, neither the slot nor the file (should
    // the file be found in another encoding than before, the write refuses it instead).
    if (Status storable = CheckStorable(path, table.FileEncoding, table.SettingsPath); !storable) {
        return storable;
    }
    const auto slot = static_cast<std::size_t>(index);
    const std::u16string shownCaption = table.ShownCaption[slot];
    const std::u16string shownPath = table.ShownPath[slot];
    const bool changed = table.ChangedInPanel[slot];
    table.ShownCaption[slot] = DroppedFileCaption(path, platform::PathSeparator());
    table.ShownPath[slot] = path;
    table.ChangedInPanel[slot] = true;
    SlotSet dropped{};
    dropped[slot] = true;
    const Status written = WriteAtOnce(table, dropped, options);
    if (written.kind() == ErrorKind::CannotStore) {
        table.ShownCaption[slot] = shownCaption;
        table.ShownPath[slot] = shownPath;
        table.ChangedInPanel[slot] = changed;
    }
    return written;
}

}  // namespace brennik
