#pragma once

#include "module1.h"
#include "status.h"

namespace brennik {

// Reads the first 40 records of the settings file at table.SettingsPath into
// SlotId, SlotCaption and SlotPath. Reads no further than the 40th record.
Status ReadSlotFile(Module1& table);

// Writes 40 records (SlotId(i), captions(i), paths(i)) to the settings file,
// replacing it safely: on failure the previous file stays whole.
Status WriteSlotFile(const Module1& table, const SlotTexts& captions, const SlotTexts& paths);

}  // namespace brennik
