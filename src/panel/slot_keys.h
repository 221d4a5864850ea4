#pragma once

#include <cstdint>
#include <optional>

namespace brennik::panel {

// What a key asks of the focused slot button, as a window tells it.
enum class SlotKey {
    Press,     // Space or Return, or an assistive technology's press action: as a click
    MoveLeft,  // a plain arrow key: the focus goes to the neighbour that way
    MoveRight,
    MoveUp,
    MoveDown,
    SwapLeft,  // Ctrl with an arrow key: exchange with the neighbour that way
    SwapRight,
    SwapUp,
    SwapDown,
    Clear,  // Delete
};

// An arrow key, and the modifiers held with a key, as a window tells them.
enum class Arrow { Left, Right, Up, Down };
struct KeyModifiers {
    bool control = false;
    bool shift = false;
    bool alt = false;  // Alt, or the system's other modifier (Meta, the Windows key)
};

// What an arrow key asks of a slot in both windows: plain, a move of the focus; with Ctrl
// alone, a swap; with any other modifier, nothing.
std::optional<SlotKey> ArrowSlotKey(Arrow arrow, KeyModifiers modifiers);

// Whether key is a plain arrow, which only moves the focus.
bool MovesTheFocus(SlotKey key);

// The slot button beside index in the direction of an arrow key (plain or with Ctrl), by the
// grid rule (column index div 8, row index mod 8); none at the edge of the grid or for a key
// that is no arrow.
std::optional<std::int16_t> Neighbour(std::int16_t index, SlotKey key);

}  // namespace brennik::panel
