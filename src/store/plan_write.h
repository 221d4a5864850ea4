#pragma once

#include <array>

#include "platform/status.h"
#include "store/module1.h"
#include "store/planned_file.h"
#include "store/settings_read.h"

namespace brennik {

// What a save or a drop writes, given what the file holds now (found): for each slot that
// written names and whose caption or path the panel shows otherwise than the file holds,
// its record anew (numbered as the panel numbers it, quotation marks doubled) in the place
// of the record that shows on the slot; a slot that no record names gets its record on a
// line of its own after the line of the record that shows on the nearest lower slot, or
// before the line of the file's first record when there is none. Every other byte stays
// where it is; the encoding stays the file's. Nothing to write when no such slot is left.
Result<PlannedFile> PlanWrite(const Module1& table, const SettingsRecords& found,
                              const std::array<bool, kSlotCount>& written);

// A file written anew as the panel shows it (the file was removed meanwhile): 40 records
// numbered 0 to 39, in the encoding the file was last found in.
Result<PlannedFile> PlanShown(const Module1& table);

}  // namespace brennik
