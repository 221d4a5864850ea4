// Start-up and what reaches the slot buttons: drags released over a slot or the discard
// area, and data dropped from other programs.
#include "launcher/launch_slot.h"
#include "panel/form1_behaviour.h"
#include "store/slots.h"

namespace brennik::panel {

void Form1Behaviour::Form_Load() {
    Succeeded(ReadSettingsAtStartup());
}

void Form1Behaviour::SlotDragReleased(std::int16_t source, ReleaseTarget target,
                                      const Press& press) {
    switch (target.kind) {
        case ReleaseTarget::Kind::Slot:
            PressedOn(target.slot, source, press);
            return;
        case ReleaseTarget::Kind::DiscardArea:
            Label1_DragDrop(source);
            return;
        case ReleaseTarget::Kind::Elsewhere:
            return;
    }
}

// The press is noted before the opening: what the window hands on while a route waits is
// measured from it already.
void Form1Behaviour::PressedOn(std::int16_t index, std::int16_t source, const Press& press) {
    if (!ended_ && mode_ == Mode::Normal) {
        if (!pressRule_.Opens(index, press)) {
            return;
        }
        pressRule_.Opened(index, press);
    }
    Command1_DragDrop(index, source);
}

void Form1Behaviour::Command1_DragDrop(std::int16_t index, std::int16_t source) {
    if (ended_) {
        return;
    }
    if (mode_ == Mode::Edit) {
        Swap(source, index);
        return;
    }
    // Whether the slot is empty is decided by what the table shows before the file is read.
    if (!ShowsCaption(index)) {
        return;
    }
    // An unreadable settings file opens nothing, nor a slot that the file read again no
    // longer names (it shows empty now).
    if (!Succeeded(ReadSettings()) || !ShowsCaption(index)) {
        return;
    }
    HoldingRereads([&] { OpenSlot(index); });
}

// The slot opens the path that came with the caption it shows. After a hand-over the
// stay-open box decides; a failure is shown and the program stays, whatever the box says.
void Form1Behaviour::OpenSlot(std::int16_t index) {
    const std::u16string& path = table_.ShownPath[static_cast<std::size_t>(index)];
    if (!Succeeded(LaunchSlot(path, client_))) {
        return;
    }
    if (view_.Check1Value() == 0) {
        EndProgram();
    }
}

void Form1Behaviour::Command1_OLEDragDrop(std::int16_t index, const DroppedData& data) {
    if (ended_) {
        return;
    }
    // Only edit mode registers a dropped file.
    if (mode_ == Mode::Edit) {
        Succeeded(Written(Answered(RegisterDroppedFile(table_, index, data, storeOptions_))));
    }
}

void Form1Behaviour::Label1_DragDrop(std::int16_t source) {
    if (ended_) {
        return;
    }
    if (mode_ == Mode::Edit) {
        Clear(source);
    }
}

}  // namespace brennik::panel
