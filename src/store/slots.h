#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "module1.h"
#include "status.h"
#include "window_parts.h"

namespace brennik {

// Composes SettingsPath, reads the settings file and puts each record's caption on
// the slot button its slot number names.
Status LoadSlots(Module1& table, SlotButtons& buttons);

// LoadSlots at start-up: a settings file that does not exist yet is first created
// with 40 empty records.
Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons);

// The same two with the settings file named outright instead of composed from the
// application folder (a chosen settings file, tests).
Status LoadSlots(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath);
Status LoadSlotsAtStartup(Module1& table, SlotButtons& buttons, std::u16string_view settingsPath);

// The settings file's path in folder: folder, separator, "設定.txt".
std::u16string SettingsPathIn(std::u16string_view folder);

// Writes the arrangement on the buttons back to the settings file, each button taking
// the path of the first stored record with its caption (an empty path when no record
// holds it).
Status SaveSlots(Module1& table, SlotButtons& buttons);

// Edit-mode gestures on the working arrangement: the slots source and target exchange what
// they show; the slot index is emptied. Nothing is read or written.
void SwapSlots(Module1& table, SlotButtons& buttons, std::int16_t source, std::int16_t target);
void ClearSlot(Module1& table, SlotButtons& buttons, std::int16_t index);

// A drop on slot button index: in edit mode, the first dropped file becomes the slot's
// target and the settings file is rewritten at once.
Status RegisterDroppedFile(Module1& table, SlotButtons& buttons, const EditModeMarker& marker,
                           std::int16_t index, const DroppedData& data);

}  // namespace brennik
