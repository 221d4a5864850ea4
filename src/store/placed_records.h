#pragma once

#include <array>
#include <optional>
#include <vector>

#include "store/module1.h"
#include "store/settings_read.h"

namespace brennik {

// For each slot, the position among records of the record whose caption and path it shows:
// the last of them that names the slot. Nothing when no record names it (the slot is
// empty). Loading, saving and a drop all find a slot's record this way.
using PlacedRecords = std::array<std::optional<int>, kSlotCount>;
PlacedRecords PlaceRecords(const std::vector<FileRecord>& records);

}  // namespace brennik
