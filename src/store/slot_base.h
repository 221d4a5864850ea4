#pragma once

#include "store/module1.h"
#include "store/planned_file.h"
#include "store/settings_read.h"

namespace brennik {

// What the panel keeps of the settings file as it last read or wrote it: the records'
// texts, how many there were, the file's encoding, and what each slot held.

// After a read.
void TakeRecords(Module1& table, const SettingsRecords& records);

// After a save or drop wrote planned: the slots of pending (changes a drop left for the next
// save, and the slots linked to them) keep what they held when the panel read them, so that
// the save can still tell what the file changed there since.
void TakeWritten(Module1& table, const PlannedFile& planned,
                 const std::array<bool, kSlotCount>& pending = {});

}  // namespace brennik
