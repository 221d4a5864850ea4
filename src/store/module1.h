#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "store/settings_encoding.h"

namespace brennik {

inline constexpr int kSlotCount = 40;

// Forty texts, one per slot, indices 0 to 39; never resized.
using SlotTexts = std::array<std::u16string, kSlotCount>;

// A write that found slots changed both in the file and in this panel since the panel read
// it, waiting for the user's answer: the slots in conflict (decided as a whole), what the
// file held on them then, and whether the write was a save (else a drop's).
struct SlotConflict {
    std::array<bool, kSlotCount> slots{};
    SlotTexts fileCaption;
    SlotTexts filePath;
    bool save = false;
};

// The slot table: the settings file's records in memory, and what each slot button
// shows. One object, owned by the window for the whole run and handed to the store and
// the launcher.
struct Module1 {
    std::u16string SettingsPath;  // full path of the settings file
    SlotTexts SlotId;             // first field of each record: the slot number
    SlotTexts SlotCaption;        // second field: the caption
    SlotTexts SlotPath;           // third field: the path of the slot's target
    // How many of the 40 records the file held when the panel last read or wrote it; the
    // others read as empty records numbered by their position.
    int RecordsRead = 0;
    // The encoding the file was in when the panel last read or wrote it.
    Encoding FileEncoding = Encoding::Cp932;
    // What each slot shows: its caption on the button, and the path that came with the
    // caption, from the record it was loaded from, a drop, or the slot it was swapped from.
    // The buttons are only told to show the caption; a save takes both from here.
    SlotTexts ShownCaption;
    SlotTexts ShownPath;
    // Whether the user changed the slot (a swap, a clear, a drop not yet written) in this
    // panel since the panel last read or wrote the settings file.
    std::array<bool, kSlotCount> ChangedInPanel{};
    // What the file held on each slot (the caption and path loading shows there) when the
    // panel last read or wrote it: a save tells from it what changed in the file meanwhile.
    SlotTexts ReadCaption;
    SlotTexts ReadPath;
    // Set while a save or drop waits for the user's answer to a conflict.
    std::optional<SlotConflict> Conflict;
};

}  // namespace brennik
