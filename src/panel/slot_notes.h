#pragma once

#include <string>
#include <string_view>

#include "panel/layout.h"

namespace brennik::panel {

// What a screen reader is told of slot button index besides its caption (its name): its
// column and row counted from 1, then what it opens (path), or that it is empty (no caption).
// Never shown.
std::u16string SlotDescription(int index, std::u16string_view caption, std::u16string_view path);

// The tooltip of a slot button: its whole caption (a long one is cut on the button) and, on
// the next line, the path it opens; none (empty) for an empty slot.
std::u16string SlotToolTip(std::u16string_view caption, std::u16string_view path);

// The tooltip of a control other than a slot button: its accessible name (the stay-open box,
// the discard area, the mode button); none where the caption says it.
std::u16string_view ControlToolTip(const ControlLayout& control);

}  // namespace brennik::panel
