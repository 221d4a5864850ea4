#include <vector>

#include "app_folder.h"
#include "codepage.h"
#include "dropped_caption.h"
#include "slot_file.h"
#include "slot_number.h"
#include "slots.h"
#include "store_messages.h"

namespace brennik {
namespace {

// Whether path can stand in the settings file; a message when it cannot.
Status CheckStorable(const std::u16string& path) {
    if (path.find(u'"') != std::u16string::npos) {
        return Status::Failure(messages::CannotRegisterQuote(path));
    }
    if (!codepage::CanStore(path)) {
        return Status::Failure(messages::CannotRegisterText(path));
    }
    return Status::Ok();
}

}  // namespace

Status RegisterDroppedFile(Module1& table, SlotButtons& buttons, const EditModeMarker& marker,
                           std::int16_t index, const DroppedData& data) {
    table.LastSlot = kSlotCount - 1;
    if (index < 0 || index >= kSlotCount || marker.Marker() != u"2" || !data.OffersFileList()) {
        return Status::Ok();
    }
    const std::vector<std::u16string> paths = data.FilePaths();
    if (paths.empty()) {
        return Status::Ok();
    }
    const std::u16string& path = paths.front();
    const std::u16string caption = DroppedFileCaption(path, PathSeparator());
    // A path the file cannot hold changes nothing, neither the button nor the file.
    if (Status storable = CheckStorable(path); !storable) {
        return storable;
    }
    buttons.SetCaption(index, caption);
    if (Status status = ReadSlotFile(table); !status) {
        return status;
    }
    const std::int16_t last = table.LastSlot;
    for (std::int16_t j = 0; j <= last; ++j) {
        const auto record = static_cast<std::size_t>(j);
        if (SlotIndexOf(table.SlotId[record]) == index) {
            table.SlotCaption[record] = caption;
            table.SlotPath[record] = path;
            break;
        }
    }
    return WriteSlotFile(table, table.SlotCaption, table.SlotPath);
}

}  // namespace brennik
