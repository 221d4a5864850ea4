#include <filesystem>
#include <system_error>

#include "app_folder.h"
#include "native_path.h"
#include "slot_file.h"
#include "slot_number.h"
#include "slots.h"
#include "store_messages.h"
#include "user_folders.h"

namespace brennik {
namespace {

bool IsMissing(const std::u16string& path) {
    std::error_code error;
    return std::filesystem::status(NativePath(path), error).type() ==
           std::filesystem::file_type::not_found;
}

// A settings file of 40 empty records, slot numbers 0 to 39. The user's settings folder is
// made first when it is missing (an installed panel's first start); any other folder is the
// user's choice and must exist.
Status CreateEmptySettingsFile(const std::u16string& path) {
    const std::u16string folder = TextFromNativePath(NativePath(path).parent_path());
    if (folder == UserSettingsFolder()) {
        if (Status made = CreateFolders(folder); !made) {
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
    path += PathSeparator();
    path += u"設定.txt";
    return path;
}

Status LoadSlots(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath) {
    table.SettingsPath = settingsPath;
    table.LastSlot = kSlotCount - 1;
    if (Status status = ReadSlotFile(table); !status) {
        return status;
    }
    const std::int16_t last = table.LastSlot;
    for (std::int16_t b = 0; b <= last; ++b) {
        const auto record = static_cast<std::size_t>(b);
        // A record whose slot number names no button is skipped.
        if (const std::optional<int> slot = SlotIndexOf(table.SlotId[record])) {
            buttons.SetCaption(*slot, table.SlotCaption[record]);
        }
    }
    return Status::Ok();
}

Status LoadSlots(Module1& table, SlotButtons& buttons) {
    return LoadSlots(table, buttons, SettingsPathIn(ApplicationFolder()));
}

Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath) {
    const std::u16string path(settingsPath);
    if (IsMissing(path)) {
        if (Status created = CreateEmptySettingsFile(path); !created) {
            table.SettingsPath = path;
            table.LastSlot = kSlotCount - 1;
            return Status::Failure(messages::CannotCreate(created.message()));
        }
    }
    return LoadSlots(table, buttons, path);
}

Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons) {
    return LoadSlotsAtStartup(table, buttons, SettingsPathIn(ApplicationFolder()));
}

}  // namespace brennik
