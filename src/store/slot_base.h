#pragma once

#include <array>

#include "store/module1.h"
#include "store/planned_file.h"
#include "store/settings_read.h"

namespace brennik {

// After a read or a write of the settings file: what it holds for each slot (the record
// that shows on it, see placed_records.h) becomes the slot's base, with the number of its
// records and its encoding; no conflict waits any more. After a drop's write, the slots of
// pending (changes the drop left for the save, and the slots linked to them) keep their
// base, so that the save can still tell what the file changed there since.
void TakeFile(Module1& table, const SettingsRecords& file,
              const std::array<bool, kSlotCount>& pending = {});
void TakeWritten(Module1& table, const PlannedFile& written,
                 const std::array<bool, kSlotCount>& pending = {});

// Every slot shows its base, and no slot counts as changed.
void ShowFile(Module1& table);

// Every slot not changed in this panel shows its base.
void ShowUnchanged(Module1& table);

}  // namespace brennik
