#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"
#include "store/dropped_data.h"
#include "store/module1.h"
#include "store/store_options.h"

namespace brennik {

// The store's operations change the slot table only (what each slot shows is ShownCaption and
// ShownPath); the caller tells the window what changed.

// Reads the settings file at settingsPath (kept in SettingsPath) and has each slot show the
// caption of the record its slot number names (of several, the last), with that record's
// path; a slot that no record names is empty. A file that another program
// is rewriting is given a moment to settle (options.settle). Afterwards no slot counts as
// changed.
Status LoadSlots(Module1& table, std::u16string_view settingsPath,
                 const StoreOptions& options = {});

// LoadSlots at start-up: temporary files that an ended process left beside the
// settings file are removed first, and a settings file that does not exist yet is
// created with 40 empty records (never in place of one that appeared meanwhile). A file
// found empty, or ending inside a record short of the 40, is given the moment to settle.
Status LoadSlotsAtStartup(Module1& table, std::u16string_view settingsPath,
                          const StoreOptions& options = {});

// Writes the slots changed in this panel since the file was last read or written, each
// whose caption or path the file holds otherwise: its record anew in the place of the
// record that shows on the slot (a slot that no record names after the nearest lower
// slot's record); every other byte of the file stays where it is, so other slots keep what
// the file holds now. Where the file changed slots this panel changed too (and the two
// differ), nothing is written: the failure has kind Conflict, and table.Conflict names the
// slots for AnswerConflict. The encoding stays the file's. Nothing changed, nothing is
// written (the file keeps its bytes and its time). A file removed meanwhile is written anew
// with what the panel shows. The slots then show what the file holds. On failure nothing
// changes, the file included, and the changes wait for the next save. Under the panels'
// lock; see StoreOptions for the waits.
Status SaveSlots(Module1& table, const StoreOptions& options = {});

// The user's answer where a save or drop found that the file and this panel changed the
// same slots: write this panel's arrangement of them (上書き), or drop its changes to them and
// show what the file holds (読み直す).
enum class ConflictAnswer { Overwrite, Reread };

// After a save or drop that failed with kind Conflict (nothing written; table.Conflict names
// the slots, decided as a whole): applies the answer and makes the write again, which merges
// as before and may meet a newer conflict. 読み直す after a drop writes nothing: the drop was
// one of the changes dropped.
Status AnswerConflict(Module1& table, ConflictAnswer answer, const StoreOptions& options = {});

// Edit-mode gestures on the working arrangement, each slot's caption and path together:
// the slots source and target exchange what they show; the slot index is emptied. Both
// mark the slots changed for the next save; nothing is read or written.
void SwapSlots(Module1& table, std::int16_t source, std::int16_t target);
void ClearSlot(Module1& table, std::int16_t index);

// A drop on slot button index (the panel calls it only in edit mode): the first dropped
// file becomes the slot's caption and path, and its record in the settings file is
// rewritten at once (unless the file holds the same), with the panel's changes linked to
// it (the swap that moved the record it replaces), every other byte kept; changes on other
// slots wait for the next save, and the slots not linked to them show what the file holds.
// A conflict with the file's changes is told as SaveSlots tells it.
Status RegisterDroppedFile(Module1& table, std::int16_t index, const DroppedData& data,
                           const StoreOptions& options = {});

}  // namespace brennik
