/*
 * Words the spoken description and the tooltips from a slot's position, caption and path. An empty
 * caption alone makes a slot count as empty, even when a path is given.
 */
#include "panel/slot_notes.h"

#include "platform/status.h"
#include "platform/text/ascii_text.h"

namespace brennik::panel {

std::u16string SlotDescription(int index, std::u16string_view caption, std::u16string_view path) {
    // Positions are spoken from 1: index 13 gives column 2, row 6.
    const std::u16string column = platform::DecimalText(index / kSlotRows + 1);
    const std::u16string row = platform::DecimalText(index % kSlotRows + 1);
    if (caption.empty()) {
        return FormatText(u"%1 列目、%2 行目、空き", {column, row});
    }
    // A caption without a path gets the position alone, without the words for empty.
    if (path.empty()) {
        return FormatText(u"%1 列目、%2 行目", {column, row});
    }
    return FormatText(u"%1 列目、%2 行目、開く先: %3", {column, row, path});
}

std::u16string SlotToolTip(std::u16string_view caption, std::u16string_view path) {
    if (caption.empty()) {
        return {};
    }
    std::u16string tip(caption);
    if (!path.empty()) {
        tip += u'\n';
        tip += path;
    }
    return tip;
}

std::u16string_view ControlToolTip(const ControlLayout& control) {
    return control.kind == ControlKind::SlotButton ? std::u16string_view() : control.accessibleName;
}

}  // namespace brennik::panel
