/*
 * Merges the panel's changes into the settings file as it is now and brings the table in line with
 * the result. For each attempt the plan compares base, file and shown texts slot by slot, then
 * gives either a file to write or a conflict. WriteMerged itself changes only the table's
 * conflict; WriteAtOnce goes on to update flags, base and shown texts, in that order.
 */
#include "store/slot_write.h"

#include <optional>

#include "store/placed_records.h"
#include "store/plan_write.h"
#include "store/settings_update.h"
#include "store/slot_base.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// Each slot as the panel last read it, as the file holds it now, and as the panel shows it.
SlotSidesTable SidesOf(const Module1& table, const SettingsRecords& found) {
    const PlacedRecords placed = PlaceRecords(found.records);
    SlotSidesTable sides;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        SlotSides& side = sides[slot];
        side.base = {table.SlotCaption[slot], table.SlotPath[slot]};
        // A slot without a record keeps an empty file side, so a record removed from the file
        // counts as a change against its base.
        if (const std::optional<int> record = placed[slot]) {
            const FileRecord& held = found.records[static_cast<std::size_t>(*record)];
            side.file = {held.caption, held.path};
        }
        side.shown = {table.ShownCaption[slot], table.ShownPath[slot]};
        side.changed = table.ChangedInPanel[slot];
    }
    return sides;
}

SlotConflict ConflictOf(const SlotSidesTable& sides, const SlotMerge& merge, const SlotSet& writing,
                        bool save) {
    SlotConflict conflict;
    conflict.save = save;
    conflict.writing = writing;
    conflict.inConflict = merge.conflict;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        conflict.fileCaption[slot] = sides[slot].file.caption;
        conflict.filePath[slot] = sides[slot].file.path;
    }
    return conflict;
}

}  // namespace

Result<WrittenSlots> WriteMerged(Module1& table, const SlotSet& writing, bool save,
                                 const StoreOptions& options) {
    SlotSet fromPanel{};
    SlotSet pending{};
    std::optional<SlotConflict> conflict;
    const Result<PlannedFile> written =
        UpdateSettingsFile(table.SettingsPath, table.RecordsRead, options,
                           [&](const SettingsRecords* found) -> Result<PlannedFile> {
                               // The plan can run several times in one update, so each run starts
                               // without the conflict found by an earlier one.
                               conflict.reset();
                               if (!found) {
                                   // Without a file there is nothing to merge with: every slot
                                   // comes from the panel and none is left pending.
                                   fromPanel.fill(true);
                                   pending = {};
                                   return PlanShown(table);
                               }
                               const SlotSidesTable sides = SidesOf(table, *found);
                               const SlotMerge merge = MergeSlots(sides, writing);
                               if (merge.HasConflict()) {
                                   conflict = ConflictOf(sides, merge, writing, save);
                                   return Status::Failure(ErrorKind::Conflict, ConflictMessage());
                               }
                               fromPanel = merge.fromPanel;
                               pending = merge.pending;
                               return PlanWrite(table, *found, fromPanel);
                           });
    // Assigned on success and failure alike, so a conflict from an earlier write does not outlive
    // this one.
    table.Conflict = conflict;
    if (!written) {
        return written.status();
    }
    return WrittenSlots{written.value(), fromPanel, pending};
}

Status WriteAtOnce(Module1& table, const SlotSet& writing, const StoreOptions& options) {
    const Result<WrittenSlots> written = WriteMerged(table, writing, false, options);
    if (!written) {
        return written.status();
    }
    const SlotSet& pending = written.value().pending;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // After a drop on slot 3, an unlinked change on slot 7 is pending and keeps its flag,
        // while slot 3 loses its own.
        table.ChangedInPanel[slot] = table.ChangedInPanel[slot] && pending[slot];
    }
    // Needs the old base to be read no more: the merge is done, and only pending slots still keep
    // theirs. ShowUnchanged comes last because it copies this new base by the flags set above.
    TakeWritten(table, written.value().file, pending);
    ShowUnchanged(table);
    return Status::Ok();
}

}  // namespace brennik
