#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"
#include "store/module1.h"
#include "store/window_parts.h"

namespace brennik {

// Composes SettingsPath, reads the settings file and puts on each slot button the
// caption of the record its slot number names, with that record's path (ShownPath); a
// slot that no record names keeps what it shows. Afterwards no slot counts as changed.
Status LoadSlots(Module1& table, SlotButtons& buttons);

// LoadSlots at start-up: temporary files that an ended process left beside the
// settings file are removed first, and a settings file that does not exist yet is
// created with 40 empty records.
Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons);

// The same two with the settings file named outright instead of composed from the
// application folder (a chosen settings file, tests).
Status LoadSlots(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath);
Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath);

// The settings file's path in folder: folder, separator, "設定.txt".
std::u16string SettingsPathIn(std::u16string_view folder);

// Writes 40 records, record i with slot number i: for a slot changed in this panel
// since the file was last read or written, its caption with the path that came with
// it; for every other slot what the file holds now. The buttons then show what was
// written. On failure nothing changes, the file included.
Status SaveSlots(Module1& table, SlotButtons& buttons);

// Edit-mode gestures on the working arrangement, each slot's caption and path together:
// the slots source and target exchange what they show; the slot index is emptied. Both
// mark the slots changed for the next save; nothing is read or written.
void SwapSlots(Module1& table, SlotButtons& buttons, std::int16_t source, std::int16_t target);
void ClearSlot(Module1& table, SlotButtons& buttons, std::int16_t index);

// A drop on slot button index: in edit mode, the first dropped file becomes the slot's
// caption and path, and its record in the settings file is rewritten at once; changes
// on other slots wait for the next save.
Status RegisterDroppedFile(Module1& table, SlotButtons& buttons, const EditModeMarker& marker,
                           std::int16_t index, const DroppedData& data);

}  // namespace brennik
