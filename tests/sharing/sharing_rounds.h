#pragma once

#include <string>

#include "support/settings_file.h"

namespace brennik::sharing {

// What the processes of a sharing run put in the settings file, round by round, so that the
// run and its test know what the file must hold.

// The file every run starts from: slot i holds 既定<i> with the path 既定<i>.txt.
test::SlotRecords StartingRecords();

// Panel p (from 0) works on slots 2p and 2p + 1. In round r (from 1) it drops the file
// DroppedRecord(p, r) on the first and saves, then swaps the two and saves again.
int FirstSlotOf(int panel);
test::SlotRecord DroppedRecord(int panel, int round);

// What the panel's two slots hold after round r (0: before its first).
struct PanelSlots {
    test::SlotRecord first;
    test::SlotRecord second;
};
PanelSlots PanelSlotsAfter(int panel, int round);

// The editors' slots, and what an editor's edit n (from 1) puts there.
inline constexpr int kInPlaceSlot = 38;
inline constexpr int kRenameOverSlot = 39;
inline constexpr int kOtherEncodingSlot = 37;
test::SlotRecord EditedRecord(int slot, int edit);

// The appending editor: its first edit adds a record for kAppendSlot, which no record of the
// file names before, at the end of the file; each later edit n a comment line.
inline constexpr int kAppendSlot = 36;
test::SlotRecord AppendedRecord();
std::u16string AppendedComment(int edit);
// A record's line as the panel and the editors write it, its line end left off.
std::u16string RecordLine(int slot, const test::SlotRecord& record);

// Runs of panels whose edits overlap: every record's caption is ASCII, so that the processes
// can report it as it is; the paths are Japanese, so that a record written in another
// encoding than the file's shows. Slot i starts with slot<i>, path 資料<i>.txt.
test::SlotRecords OverlapStartingRecords();
// A file named name dropped from the shared folder: caption name, path /共有/name.txt.
test::SlotRecord SharedFile(const std::string& name);
// The slots the panels of a random overlap run all work on.
inline constexpr int kOverlapSlots = 6;

}  // namespace brennik::sharing
