// What the keyboard and assistive technologies do with the focused slot button: a plain
// arrow moves the focus through the grid; in normal mode the rest open it as a click does,
// in edit mode they make the gestures of the mouse.
#include "panel/form1_behaviour.h"

namespace brennik::panel {

std::int16_t Form1Behaviour::Command1_KeyDown(std::int16_t index, SlotKey key, const Press& press) {
    if (ended_) {
        return index;
    }
    if (MovesTheFocus(key)) {
        return Neighbour(index, key).value_or(index);
    }
    if (key == SlotKey::Press) {
        // A click is a drag released over the button it began on.
        PressedOn(index, index, press);
        return index;
    }
    if (mode_ != Mode::Edit) {
        return index;
    }
    if (key == SlotKey::Clear) {
        Label1_DragDrop(index);
        return index;
    }
    const std::optional<std::int16_t> neighbour = Neighbour(index, key);
    if (!neighbour) {
        return index;
    }
    // As the button dragged onto its neighbour; its caption, and the focus, move there.
    Command1_DragDrop(*neighbour, index);
    return *neighbour;
}

void Form1Behaviour::Command1_Paste(std::int16_t index, const DroppedData& clipboard) {
    if (ended_ || mode_ != Mode::Edit) {
        return;
    }
    Command1_OLEDragDrop(index, clipboard);
}

}  // namespace brennik::panel
