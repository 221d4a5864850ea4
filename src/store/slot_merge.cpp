#include "store/slot_merge.h"

#include <algorithm>
#include <numeric>

namespace brennik {
namespace {

bool Touched(const SlotSides& slot) {
    return slot.PanelChanged() || slot.FileChanged();
}

// Whether two slots have held one record, on any side.
bool ShareARecord(const SlotSides& one, const SlotSides& other) {
    const std::array<const SlotContent*, 3> ones{&one.base, &one.file, &one.Panel()};
    const std::array<const SlotContent*, 3> others{&other.base, &other.file, &other.Panel()};
    return std::ranges::any_of(ones, [&others](const SlotContent* content) {
        return !content->Empty() && std::ranges::any_of(others, [content](const SlotContent* o) {
            return *o == *content;
        });
    });
}

// The group of linked slots each slot belongs to, named by one of its slots.
class LinkedGroups {
public:
    explicit LinkedGroups(const SlotSidesTable& sides) {
        std::iota(leader_.begin(), leader_.end(), 0);
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            for (std::size_t t = s + 1; t < kSlotCount; ++t) {
                if (Touched(sides[s]) && Touched(sides[t]) && ShareARecord(sides[s], sides[t])) {
                    leader_[Leader(t)] = Leader(s);
                }
            }
        }
    }

    std::size_t Leader(std::size_t slot) const {
        while (leader_[slot] != slot) {
            slot = leader_[slot];
        }
        return slot;
    }

private:
    std::array<std::size_t, kSlotCount> leader_{};
};

// What decides whether a group is in conflict.
struct GroupState {
    bool bothChanged = false;
    bool sidesDiffer = false;
    bool written = false;
    bool panelChanged = false;
    bool mergesTwice = false;  // merged as it stands, the group would hold a record twice

    bool InConflict() const { return ((bothChanged && sidesDiffer) || mergesTwice) && written; }
};

// What the group of slot s comes to when merged without a question: the panel's where the
// panel changed the slot, the file's elsewhere.
const SlotContent& Merged(const SlotSides& slot) {
    return slot.PanelChanged() ? slot.shown : slot.file;
}

// Whether some record comes out twice when the slots of each group are merged as they stand
// (each side on its own holds it once: both put it in, in different places).
void NoteRecordsMergedTwice(const SlotSidesTable& sides, const LinkedGroups& groups,
                            std::array<GroupState, kSlotCount>& states) {
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        for (std::size_t t = s + 1; t < kSlotCount; ++t) {
            if (Touched(sides[s]) && Touched(sides[t]) && !Merged(sides[s]).Empty() &&
                Merged(sides[s]) == Merged(sides[t]) && groups.Leader(s) == groups.Leader(t)) {
                states[groups.Leader(s)].mergesTwice = true;
            }
        }
    }
}

}  // namespace

bool SlotMerge::HasConflict() const {
    return std::ranges::any_of(conflict, [](bool in) { return in; });
}

SlotSet SlotMerge::FromPanel(ConflictAnswer answer) const {
    SlotSet taken = fromPanel;
    if (answer == ConflictAnswer::Overwrite) {
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            taken[s] = taken[s] || conflict[s];
        }
    }
    return taken;
}

SlotMerge MergeSlots(const SlotSidesTable& sides, const SlotSet& writing) {
    const LinkedGroups groups(sides);
    std::array<GroupState, kSlotCount> states{};
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        if (!Touched(sides[s])) {
            continue;
        }
        GroupState& state = states[groups.Leader(s)];
        state.bothChanged =
            state.bothChanged || (sides[s].PanelChanged() && sides[s].FileChanged());
        state.sidesDiffer = state.sidesDiffer || sides[s].Panel() != sides[s].file;
        state.written = state.written || (writing[s] && sides[s].PanelChanged());
        state.panelChanged = state.panelChanged || sides[s].PanelChanged();
    }
    NoteRecordsMergedTwice(sides, groups, states);
    SlotMerge merge;
    for (std::size_t s = 0; s < kSlotCount; ++s) {
        const GroupState& state = states[groups.Leader(s)];
        if (!Touched(sides[s])) {
            continue;
        }
        if (state.InConflict()) {
            merge.conflict[s] = true;
        } else {
            merge.fromPanel[s] = state.written && sides[s].PanelChanged();
            merge.pending[s] = !state.written && state.panelChanged;
        }
    }
    return merge;
}

}  // namespace brennik
