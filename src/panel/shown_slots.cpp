/*
 * Builds the three texts of each slot from the table and compares them with the kept copy, so an
 * unchanged table causes no calls to the view.
 */
#include "panel/shown_slots.h"

#include <utility>

#include "panel/slot_notes.h"
#include "panel/visible_caption.h"

namespace brennik::panel {

void ShownSlots::Tell(const Module1& table, View& view) {
    for (int index = 0; index < kSlotCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const std::u16string& caption = table.ShownCaption[slot];
        const std::u16string& path = table.ShownPath[slot];
        // Only the button caption has its control characters replaced; the other two are built
        // from the caption as the table holds it.
        Told now{VisibleCaption(caption), SlotDescription(index, caption, path),
                 SlotToolTip(caption, path)};
        const std::optional<Told>& before = told_[slot];
        if (!before || now.caption != before->caption) {
            view.SetCommand1Caption(index, now.caption);
        }
        if (!before || now.description != before->description) {
            view.SetCommand1Description(index, now.description);
        }
        if (!before || now.toolTip != before->toolTip) {
            view.SetCommand1ToolTip(index, now.toolTip);
        }
        // Stored last: before refers to this same element, and the comparisons need the old texts.
        told_[slot] = std::move(now);
    }
}

}  // namespace brennik::panel
