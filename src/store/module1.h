#pragma once

#include <array>
#include <optional>
#include <string>

#include "store/settings_encoding.h"

namespace brennik {

inline constexpr int kSlotCount = 40;

// Forty texts, one per slot, indices 0 to 39; never resized.
using SlotTexts = std::array<std::u16string, kSlotCount>;

// A write that found slots changed both in the file and in this panel since the panel read
// it, waiting for the user's answer: the slots in conflict (decided as a whole), what the
// file held on them then, whether the write was a save (else a drop's), and the slots a
// drop's write was to write (its own, and those its answers added).
struct SlotConflict {
    std::array<bool, kSlotCount> inConflict{};
    SlotTexts fileCaption;
    SlotTexts filePath;
    bool save = false;
    std::array<bool, kSlotCount> writing{};
};

constexpr std::array<int, kSlotCount> FilledWith(int value) {
    std::array<int, kSlotCount> values{};
    values.fill(value);
    return values;
}

// The slot table: the settings file's records in memory, and what each slot button
// shows (the one place it is kept: nothing reads it back from a button). One object, owned by the
// window for the whole run and handed to the store and the launcher.
struct Module1 {
    std::u16string SettingsPath;  // full path of the settings file
    // What the settings file held for each slot when the panel last read or wrote it: the
    // caption and path of the record that showed on the slot (empty when no record named
    // it), and which record that was, counted from 0 in file order (-1 for none). A save
    // tells from them what changed in the file meanwhile.
    SlotTexts SlotCaption;
    SlotTexts SlotPath;
    std::array<int, kSlotCount> SlotRecord = FilledWith(-1);
    // How many records (at most 40) the file held then.
    int RecordsRead = 0;
    // The encoding the file was in when the panel last read or wrote it.
    Encoding FileEncoding = Encoding::Cp932;
    // What each slot shows: its caption on the button, and the path that came with the
    // caption, from the record it was loaded from, a drop, or the slot it was swapped from.
    // The panel tells the slot buttons the caption from here; a save takes both.
    SlotTexts ShownCaption;
    SlotTexts ShownPath;
    // Whether the user changed the slot (a swap, a clear, a drop not yet written) in this
    // panel since the panel last read or wrote the settings file.
    std::array<bool, kSlotCount> ChangedInPanel{};
    // Set while a save or drop waits for the user's answer to a conflict.
    std::optional<SlotConflict> Conflict;
};

}  // namespace brennik
