#include "platform/app_folder.h"
#include "platform/file_replace.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "store/placed_records.h"
#include "store/slot_file.h"
#include "store/slot_number.h"
#include "store/slots.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// A settings file of 40 empty records, slot numbers 0 to 39. The user's settings folder is
// made first when it is missing (an installed panel's first start); any other folder is the
// user's choice and must exist.
Status CreateEmptySettingsFile(const std::u16string& path) {
    const std::u16string folder =
        platform::TextFromNativePath(platform::NativePath(path).parent_path());
    if (folder == platform::UserSettingsFolder()) {
        if (Status made = platform::CreateFolders(folder); !made) {
            return made;
        }
    }
    Module1 empty;
    empty.SettingsPath = path;
    for (int i = 0; i < kSlotCount; ++i) {
        empty.SlotId[static_cast<std::size_t>(i)] = SlotNumeral(i);
    }
    return WriteSlotFile(empty, empty.SlotCaption, empty.SlotPath);
}

}  // namespace

std::u16string SettingsPathIn(std::u16string_view folder) {
    std::u16string path(folder);
    path += platform::PathSeparator();
    path += u"設定.txt";
    return path;
}

Status LoadSlots(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath) {
    table.SettingsPath = settingsPath;
    table.LastSlot = kSlotCount - 1;
    if (Status status = ReadSlotFile(table); !status) {
        return status;
    }
    // Each slot shows the caption and path of the record that names it (of several, the
    // last in the file); a slot that no record names keeps what it shows.
    const PlacedRecords placed = PlaceRecords(table);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (const std::optional<int> record = placed[s]) {
            const auto r = static_cast<std::size_t>(*record);
            buttons.SetCaption(slot, table.SlotCaption[r]);
            table.ShownPath[s] = table.SlotPath[r];
        }
    }
    table.ChangedInPanel.fill(false);
    return Status::Ok();
}

Status LoadSlots(Module1& table, SlotButtons& buttons) {
    return LoadSlots(table, buttons, SettingsPathIn(platform::ApplicationFolder()));
}

Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath) {
    const std::u16string path(settingsPath);
    platform::RemoveStaleTemporaries(path);
    Status loaded = LoadSlots(table, buttons, path);
    if (loaded.kind() != ErrorKind::NotFound) {
        return loaded;
    }
    if (Status created = CreateEmptySettingsFile(path); !created) {
        return Status::Failure(created.kind(), CannotCreateMessage(created.message()));
    }
    return LoadSlots(table, buttons, path);
}

Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons) {
    return LoadSlotsAtStartup(table, buttons, SettingsPathIn(platform::ApplicationFolder()));
}

}  // namespace brennik
