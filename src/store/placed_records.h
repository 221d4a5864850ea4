#pragma once

#include <array>
#include <optional>

#include "store/module1.h"

namespace brennik {

// For each slot, the position of the record whose caption and path it shows when the
// file is loaded: the last of the records the file holds whose slot number names the
// slot; failing that, in a short file, the empty record read in the slot's own place.
// Nothing when no record names the slot (another program removed it or spoiled its
// number). Loading, saving and a drop all find a slot's record this way.
// ids: the records' slot numbers; count: how many of them the file holds.
using PlacedRecords = std::array<std::optional<int>, kSlotCount>;
PlacedRecords PlaceRecords(const SlotTexts& ids, int count);

}  // namespace brennik
