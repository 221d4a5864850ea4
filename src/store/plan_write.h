#pragma once

#include <array>

#include "store/module1.h"
#include "store/planned_file.h"
#include "store/settings_read.h"

namespace brennik {

// What a save or a drop writes, given what the file holds now (found). Position k keeps
// the record the file holds there when it carries slot number k, is the record loading
// shows on slot k (no later record has the number) and slot k is not one that this write
// takes from the panel; any other position gets slot k's record anew,
// numbered k: as the panel shows it when written says so, else as the file holds it now
// (the record that names the slot; failing that, for a slot the panel did not change, a
// record that lost its number but holds the slot's caption; else empty). What followed
// the 40th record follows it still; the encoding stays the file's.
Result<PlannedFile> PlanWrite(const Module1& table, const SettingsRecords& found,
                              const std::array<bool, kSlotCount>& written);

// A file written anew as the panel shows it (the file was removed meanwhile), in the
// encoding the file was last found in.
Result<PlannedFile> PlanShown(const Module1& table);

}  // namespace brennik
