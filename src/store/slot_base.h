#pragma once

#include "store/module1.h"
#include "store/planned_file.h"
#include "store/settings_read.h"

namespace brennik {

// What the panel keeps of the settings file as it last read or wrote it: the records'
// texts, how many there were and the file's encoding.

// After a read.
void TakeRecords(Module1& table, const SettingsRecords& records);

// After a save or drop wrote planned.
void TakeWritten(Module1& table, const PlannedFile& planned);

}  // namespace brennik
