#pragma once

#include "store/module1.h"
#include "store/planned_file.h"
#include "store/settings_read.h"

namespace brennik {

// What the panel keeps of the settings file as it last read or wrote it: the records'
// texts, how many there were, the file's encoding, and what each slot held.

// After a read.
void TakeRecords(Module1& table, const SettingsRecords& records);

// After a save or drop wrote planned: a slot still changed in the panel (a change a drop
// left for the next save) keeps what it held when the panel read it, so that the save can
// still tell what the file changed there since.
void TakeWritten(Module1& table, const PlannedFile& planned);

}  // namespace brennik
