// Start-up and what reaches the slot buttons: drags released over a slot or the discard
// area, and data dropped from other programs.
#include "launcher/launch_slot.h"
#include "panel/form1_behaviour.h"
#include "store/slots.h"

namespace brennik::panel {

void Form1Behaviour::Form_Load() {
    Succeeded(ReadSettingsAtStartup());
}

void Form1Behaviour::SlotDragReleased(std::int16_t source, ReleaseTarget target) {
    switch (target.kind) {
        case ReleaseTarget::Kind::Slot:
            Command1_DragDrop(target.slot, source);
            return;
        case ReleaseTarget::Kind::DiscardArea:
            Label1_DragDrop(source);
            return;
        case ReleaseTarget::Kind::Elsewhere:
            return;
    }
}

void Form1Behaviour::Command1_DragDrop(std::int16_t index, std::int16_t source) {
    if (ended_) {
        return;
    }
    if (marker_ != kNormalMarker) {
        SwapSlots(table_, *this, source, index);
        return;
    }
    // Whether the slot is empty is decided by the caption shown before the file is read.
    if (view_.Command1Caption(index).empty()) {
        return;
    }
    // An unreadable settings file opens nothing.
    if (!Succeeded(ReadSettings())) {
        return;
    }
    HoldingRereads([&] { LaunchSlot(table_, index, client_, *this); });
}

void Form1Behaviour::Command1_OLEDragDrop(std::int16_t index, const DroppedData& data) {
    if (ended_) {
        return;
    }
    Succeeded(Written(RegisterDroppedFile(table_, *this, *this, index, data)));
}

void Form1Behaviour::Label1_DragDrop(std::int16_t source) {
    if (ended_) {
        return;
    }
    if (marker_ == kEditMarker) {
        ClearSlot(table_, *this, source);
    }
}

}  // namespace brennik::panel
