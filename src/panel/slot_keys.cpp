/*
 * Turns arrow keys into slot commands and finds the slot a command leads to. ArrowSlotKey picks
 * move or swap, and Neighbour treats both alike, so the caller tells them apart with
 * MovesTheFocus.
 */
#include "panel/slot_keys.h"

#include "panel/layout.h"

namespace brennik::panel {

std::optional<SlotKey> ArrowSlotKey(Arrow arrow, KeyModifiers modifiers) {
    if (modifiers.shift || modifiers.alt) {
        return std::nullopt;
    }
    const bool swap = modifiers.control;
    switch (arrow) {
        case Arrow::Left:
            return swap ? SlotKey::SwapLeft : SlotKey::MoveLeft;
        case Arrow::Right:
            return swap ? SlotKey::SwapRight : SlotKey::MoveRight;
        case Arrow::Up:
            return swap ? SlotKey::SwapUp : SlotKey::MoveUp;
        case Arrow::Down:
            return swap ? SlotKey::SwapDown : SlotKey::MoveDown;
    }
    // Reached only by a value outside the four enumerators.
    return std::nullopt;
}

bool MovesTheFocus(SlotKey key) {
    return key == SlotKey::MoveLeft || key == SlotKey::MoveRight || key == SlotKey::MoveUp ||
           key == SlotKey::MoveDown;
}

std::optional<std::int16_t> Neighbour(std::int16_t index, SlotKey key) {
    // Slots are numbered down each column: index 13 is column 1, row 5, with neighbours 5 (left),
    // 21 (right), 12 (up) and 14 (down).
    const int column = index / kSlotRows;
    const int row = index % kSlotRows;
    int next = index;
    switch (key) {
        case SlotKey::MoveLeft:
        case SlotKey::SwapLeft:
            next = column > 0 ? index - kSlotRows : -1;
            break;
        case SlotKey::MoveRight:
        case SlotKey::SwapRight:
            next = column < kSlotColumns - 1 ? index + kSlotRows : -1;
            break;
        case SlotKey::MoveUp:
        case SlotKey::SwapUp:
            // Without the row check, up from 8, the top of column 1, would give 7, the foot of
            // column 0.
            next = row > 0 ? index - 1 : -1;
            break;
        case SlotKey::MoveDown:
        case SlotKey::SwapDown:
            next = row < kSlotRows - 1 ? index + 1 : -1;
            break;
        case SlotKey::Press:
        case SlotKey::Clear:
            return std::nullopt;
    }
    // -1 marks the edge; there is no wrapping round.
    if (next < 0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(next);
}

}  // namespace brennik::panel
