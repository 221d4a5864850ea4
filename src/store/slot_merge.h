#pragma once

#include <array>
#include <string>

#include "store/module1.h"
#include "store/slots.h"

namespace brennik {

// What a record puts on a slot: its caption and the path that goes with it. Both empty: an
// empty slot, which holds no record.
struct SlotContent {
    std::u16string caption;
    std::u16string path;

    bool Empty() const { return caption.empty() && path.empty(); }
    friend bool operator==(const SlotContent&, const SlotContent&) = default;
};

// One flag per slot.
using SlotSet = std::array<bool, kSlotCount>;

// One slot as a write finds it: what the file held there when the panel last read or wrote
// it (base), what it holds now (file), what the panel shows, and whether the user changed
// the slot in this panel since the panel last read or wrote the file.
struct SlotSides {
    SlotContent base;
    SlotContent file;
    SlotContent shown;
    bool changed = false;

    // The slot as the panel would have it: what it shows when the user changed it (to
    // something else than the base), else the base.
    bool PanelChanged() const { return changed && shown != base; }
    bool FileChanged() const { return file != base; }
    const SlotContent& Panel() const { return PanelChanged() ? shown : base; }
};
using SlotSidesTable = std::array<SlotSides, kSlotCount>;

// How a write merges the panel's changes with the file's.
struct SlotMerge {
    // The slots in conflict, to be decided as a whole by one answer.
    SlotSet conflict{};
    // Outside the conflict, the slots the write takes from the panel; every other slot is
    // written as the file holds it now.
    SlotSet fromPanel{};
    // The groups the write does not reach that hold changes of the panel (a drop leaves them
    // for the save): they must stay as the panel read them, so that the save still sees what
    // the file changed there.
    SlotSet pending{};

    bool HasConflict() const;
    // Every slot the write takes from the panel once the user has answered.
    SlotSet FromPanel(ConflictAnswer answer) const;
};

// The merge of a write that takes the panel's changes on the slots of `writing` (a save:
// every slot; a drop: its slot). Slots changed by the panel or by the file are linked when
// they have held a common record (in the base, the file or the panel): a swap links its two
// slots, and a record moved on one side and elsewhere on the other links all its places.
// A group of linked slots is in conflict when the write takes one of its slots from the
// panel and either both sides changed one of its slots and they differ somewhere in it, or
// both put one record in it in different places (so that merged it would hold it twice). Any
// other group that the write reaches takes the panel's changes, all of them (a drop takes
// along the swap that moved the record it replaces), and the file's elsewhere; a group it
// does not reach stays as the file holds it. So whatever the answer, no record comes out
// twice and none is lost that both sides still hold.
SlotMerge MergeSlots(const SlotSidesTable& sides, const SlotSet& writing);

}  // namespace brennik
