#include "panel/slot_keys.h"

#include "panel/layout.h"
#include "platform/status.h"
#include "platform/text/ascii_text.h"

namespace brennik::panel {

std::optional<std::int16_t> Neighbour(std::int16_t index, SlotKey key) {
    const int column = index / kSlotRows;
    const int row = index % kSlotRows;
    int next = index;
    switch (key) {
        case SlotKey::SwapLeft:
            next = column > 0 ? index - kSlotRows : -1;
            break;
        case SlotKey::SwapRight:
            next = column < kSlotColumns - 1 ? index + kSlotRows : -1;
            break;
        case SlotKey::SwapUp:
            next = row > 0 ? index - 1 : -1;
            break;
        case SlotKey::SwapDown:
            next = row < kSlotRows - 1 ? index + 1 : -1;
            break;
        case SlotKey::Press:
        case SlotKey::Clear:
            return std::nullopt;
    }
    if (next < 0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(next);
}

std::u16string SlotDescription(int index, bool empty) {
    const std::u16string column = platform::DecimalText(index / kSlotRows + 1);
    const std::u16string row = platform::DecimalText(index % kSlotRows + 1);
    return FormatText(empty ? u"%1 列目、%2 行目、空き" : u"%1 列目、%2 行目", {column, row});
}

}  // namespace brennik::panel
