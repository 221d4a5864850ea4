#pragma once

#include <array>
#include <optional>
#include <string>

#include "panel/view.h"
#include "store/module1.h"

namespace brennik::panel {

// What the view was last told of each slot: the caption on its button, the description a
// screen reader reads and the tooltip. The slot table is their one source; nothing is read
// back from the view.
class ShownSlots {
public:
    // Tells view, slot by slot, each of the three that differs from what it was last told
    // (the first call tells every slot all three).
    void Tell(const Module1& table, View& view);

private:
    struct Told {
        std::u16string caption;
        std::u16string description;
        std::u16string toolTip;
    };
    std::array<std::optional<Told>, kSlotCount> told_{};
};

}  // namespace brennik::panel
