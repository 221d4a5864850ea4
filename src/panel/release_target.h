#pragma once

#include <cstdint>

namespace brennik::panel {

// What the release of a slot drag landed on, as the window finds it (the control under
// the pointer, in window coordinates): a slot button, the discard area Label1, or
// anything else (another control, the window's background, outside the window).
struct ReleaseTarget {
    enum class Kind { Slot, DiscardArea, Elsewhere };

    static ReleaseTarget Slot(std::int16_t index) { return {Kind::Slot, index}; }
    static ReleaseTarget DiscardArea() { return {Kind::DiscardArea, 0}; }
    static ReleaseTarget Elsewhere() { return {Kind::Elsewhere, 0}; }

    Kind kind = Kind::Elsewhere;
    std::int16_t slot = 0;  // the slot button's index when kind is Slot
};

}  // namespace brennik::panel
