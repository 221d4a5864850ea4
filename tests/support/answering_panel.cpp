/*
 * Plays a panel's user in tests: it edits a slot table through the store's functions and answers
 * each conflict a write meets. Drop and Save pass their first result to Answered, which repeats
 * until the status is no longer a conflict. Along the way the panel notes which records its user
 * added and which were given up, so that a check can later tell an intended removal from a loss.
 */
#include "support/answering_panel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "store/slots.h"
#include "support/fake_drop.h"

namespace brennik::test {
namespace {

// Panels of a sharing run save without pause, and the run measures what is lost, not how
// long a lock is waited for (see tests/sharing/panel_rounds.cpp).
constexpr std::chrono::milliseconds kLockWait{30000};

bool Same(const SlotRecord& one, const SlotRecord& other) {
    return one.caption == other.caption && one.path == other.path;
}

bool Empty(const SlotRecord& record) {
    return record.caption.empty() && record.path.empty();
}

// The slot as this panel would write it: what it shows when the user changed it, else what
// the file held when the panel read it.
SlotRecord Arranged(const Module1& table, std::size_t slot) {
    // Both the mark and a real difference are needed: a slot that was changed and then put back
    // counts as what the file held.
    const bool changed =
        table.ChangedInPanel[slot] && (table.ShownCaption[slot] != table.SlotCaption[slot] ||
                                       table.ShownPath[slot] != table.SlotPath[slot]);
    return changed ? SlotRecord{table.ShownCaption[slot], table.ShownPath[slot]}
                   : SlotRecord{table.SlotCaption[slot], table.SlotPath[slot]};
}

}  // namespace

// The seed matters only for Answering::Either; the same seed gives the same sequence of choices.
AnsweringPanel::AnsweringPanel(std::u16string settings, Answering answering, unsigned seed)
    : settings_(std::move(settings)), answering_(answering), random_(seed) {
    options_.lockWait = kLockWait;
}

Status AnsweringPanel::Load() {
    return LoadSlots(table_, settings_, options_);
}

void AnsweringPanel::Swap(int one, int other) {
    SwapSlots(table_, static_cast<std::int16_t>(one), static_cast<std::int16_t>(other));
}

void AnsweringPanel::Clear(int slot) {
    // Noted before ClearSlot, while the table still shows the record.
    TakeOut(Shows(slot));
    ClearSlot(table_, static_cast<std::int16_t>(slot));
}

Status AnsweringPanel::Drop(int slot, const SlotRecord& record) {
    // A copy, because Shows returns a reference to shown_, which the next call overwrites.
    const SlotRecord replaced = Shows(slot);
    const FakeDrop drop(true, {record.path});
    const Status written =
        Answered(RegisterDroppedFile(table_, static_cast<std::int16_t>(slot), drop, options_));
    if (written) {
        TakeOut(replaced);
        // 読み直す gave the drop up with the other changes to its slots.
        if (Same(Shows(slot), record)) {
            added_.push_back(record);
        }
    }
    return written;
}

Status AnsweringPanel::Save() {
    return Answered(SaveSlots(table_, options_));
}

const SlotRecord& AnsweringPanel::Shows(int slot) const {
    const auto at = static_cast<std::size_t>(slot);
    shown_ = {table_.ShownCaption[at], table_.ShownPath[at]};
    return shown_;
}

int AnsweringPanel::DoubledInFile() const {
    // A table of its own, so that reading the file does not disturb what this panel shows.
    Module1 reader;
    if (!LoadSlots(reader, settings_, options_).ok()) {
        return 0;
    }
    return DoubledRecords(reader);
}

// An answer writes or reads again and can itself meet a new conflict, so each round counts as
// another question. Other failures end the loop and go back to the caller.
Status AnsweringPanel::Answered(Status written) {
    while (written.kind() == ErrorKind::Conflict) {
        ++asked_;
        const bool overwrite = answering_ == Answering::Either ? random_() % 2 == 0
                                                               : answering_ == Answering::Overwrite;
        if (overwrite) {
            // Reads table_.Conflict, so it comes before the answer is handed to the store.
            NoteOverwritten();
        }
        written = AnswerConflict(
            table_, overwrite ? ConflictAnswer::Overwrite : ConflictAnswer::Reread, options_);
    }
    return written;
}

void AnsweringPanel::TakeOut(const SlotRecord& record) {
    if (!Empty(record)) {
        discarded_.push_back(record);
    }
}

// Needs table_.Conflict to be set. The panel's records are collected from all slots in conflict
// first, because a record may only have moved: if the file holds A, B and the panel B, A, nothing
// is given up; if the panel holds B, C, then A is.
void AnsweringPanel::NoteOverwritten() {
    const SlotConflict& conflict = *table_.Conflict;
    std::vector<SlotRecord> arranged;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (conflict.inConflict[slot]) {
            arranged.push_back(Arranged(table_, slot));
        }
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const SlotRecord file{conflict.fileCaption[slot], conflict.filePath[slot]};
        if (conflict.inConflict[slot] && std::ranges::none_of(arranged, [&](const auto& record) {
                return Same(record, file);
            })) {
            TakeOut(file);
        }
    }
}

// Counts each slot whose record already appears on an earlier one, once per slot: A, A, B, A gives
// 2.
int DoubledRecords(const Module1& table) {
    int doubled = 0;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const SlotRecord record{table.ShownCaption[slot], table.ShownPath[slot]};
        for (std::size_t earlier = 0; !Empty(record) && earlier < slot; ++earlier) {
            if (Same(record, {table.ShownCaption[earlier], table.ShownPath[earlier]})) {
                ++doubled;
                break;
            }
        }
    }
    return doubled;
}

}  // namespace brennik::test
