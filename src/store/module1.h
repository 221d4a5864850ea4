#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brennik {

inline constexpr int kSlotCount = 40;

// Forty texts, one per slot, indices 0 to 39; never resized.
using SlotTexts = std::array<std::u16string, kSlotCount>;

// The slot table: the settings file's records in memory. One object, owned by the
// window for the whole run and handed to the store and the launcher.
struct Module1 {
    std::u16string SettingsPath;  // full path of the settings file
    std::int16_t LastSlot = 0;    // highest slot index, 39 whenever a loop uses it
    SlotTexts SlotId;             // first field of each record: the slot number
    SlotTexts SlotCaption;        // second field: the caption
    SlotTexts NewCaption;         // the buttons' captions collected by a save
    SlotTexts SlotPath;           // third field: the path of the slot's target
    SlotTexts NewPath;            // the paths re-associated by a save
};

}  // namespace brennik
