#include <vector>

#include "platform/app_folder.h"
#include "store/dropped_caption.h"
#include "store/placed_records.h"
#include "store/slot_file.h"
#include "store/slots.h"
#include "store/store_messages.h"
#include "store/stored_text.h"

namespace brennik {
namespace {

// Whether path can stand in the settings file; a message when it cannot.
Status CheckStorable(const std::u16string& path) {
    if (path.find(u'"') != std::u16string::npos) {
        return Status::Failure(ErrorKind::CannotStore, CannotRegisterQuoteMessage(path));
    }
    const ReadLimits limits;
    if (path.size() > limits.fieldCharacters) {
        return Status::Failure(ErrorKind::CannotStore,
                               CannotRegisterLengthMessage(path, limits.fieldCharacters));
    }
    if (const std::optional<std::u16string> character = UnstorableCharacter(path)) {
        return Status::Failure(ErrorKind::CannotStore, CannotRegisterTextMessage(path, *character));
    }
    return Status::Ok();
}

}  // namespace

// The slot takes the caption and the path at once, and the file's record of the slot
// (the one loading shows on it) is rewritten with them; the other records are written
// back as the file holds them now, so swaps and clears on other slots stay pending for
// the next save. When the file cannot be written, or holds no record of the slot, the
// slot stays changed and the next save writes it.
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
    // A path the file cannot hold changes nothing, neither the button nor the file.
    if (Status storable = CheckStorable(path); !storable) {
        return storable;
    }
    const auto slot = static_cast<std::size_t>(index);
    buttons.SetCaption(index, DroppedFileCaption(path, platform::PathSeparator()));
    table.ShownPath[slot] = path;
    table.ChangedInPanel[slot] = true;
    if (Status status = ReadSlotFile(table); !status) {
        return status;
    }
    const std::optional<int> record = PlaceRecords(table)[slot];
    if (record) {
        table.SlotCaption[static_cast<std::size_t>(*record)] = buttons.Caption(index);
        table.SlotPath[static_cast<std::size_t>(*record)] = path;
    }
    if (Status status = WriteSlotFile(table, table.SlotCaption, table.SlotPath); !status) {
        return status;
    }
    table.ChangedInPanel[slot] = !record.has_value();
    return Status::Ok();
}

}  // namespace brennik
