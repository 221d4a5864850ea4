#include "store/slots.h"

namespace brennik {
namespace {

bool IsSlot(std::int16_t index) {
    return index >= 0 && index < kSlotCount;
}

}  // namespace

void SwapSlots(Module1& table, std::int16_t source, std::int16_t target) {
    if (source == target || !IsSlot(source) || !IsSlot(target)) {
        return;
    }
    const auto from = static_cast<std::size_t>(source);
    const auto to = static_cast<std::size_t>(target);
    std::swap(table.ShownCaption[from], table.ShownCaption[to]);
    std::swap(table.ShownPath[from], table.ShownPath[to]);
    table.ChangedInPanel[from] = true;
    table.ChangedInPanel[to] = true;
}

void ClearSlot(Module1& table, std::int16_t index) {
    if (!IsSlot(index)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    table.ShownCaption[slot].clear();
    table.ShownPath[slot].clear();
    table.ChangedInPanel[slot] = true;
}

}  // namespace brennik
