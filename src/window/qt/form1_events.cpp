// The window's event handlers: start-up, slot drags, file drops, Command2 and Command3.
#include <QLabel>

#include "colour_button.h"
#include "form1.h"
#include "launch_slot.h"
#include "message_sink.h"
#include "mime_dropped_data.h"
#include "panel_font.h"
#include "slot_button.h"
#include "slots.h"
#include "windows_colour.h"

namespace brennik {

bool Form1::Succeeded(const Status& status) {
    if (!status.ok()) {
        messages_.Warn(status.message());
    }
    return status.ok();
}

void Form1::Form_Load() {
    Succeeded(LoadSlotsAtStartup(table_, *this));
}

// The release of a slot drag raises the completion on the control under the pointer:
// a slot button or the discard area; anything else does nothing.
void Form1::SlotDragReleased(SlotButton& source, QPoint point) {
    const QPoint inWindow = source.mapTo(this, point);
    if (!rect().contains(inWindow)) {
        return;
    }
    QWidget* const target = childAt(inWindow);
    if (target == label1_) {
        Label1_DragDrop(source);
        return;
    }
    for (SlotButton* const button : command1_) {
        if (target == button) {
            Command1_DragDrop(button->Index(), source);
            return;
        }
    }
}

void Form1::Command1_DragDrop(std::int16_t index, SlotButton& source) {
    SlotButton& target = *Command1(index);
    if (Marker() != u"") {
        SwapSlots(table_, *this, source.Index(), index);
        return;
    }
    if (target.text().isEmpty()) {
        return;
    }
    // An unreadable settings file opens nothing.
    if (!Succeeded(LoadSlots(table_, *this))) {
        return;
    }
    LaunchSlot(table_, index, client_, *this);
}

void Form1::Command1_OLEDragDrop(std::int16_t index, const QMimeData& mime) {
    const MimeDroppedData dropped(mime);
    Succeeded(RegisterDroppedFile(table_, *this, *this, index, dropped));
}

void Form1::Label1_DragDrop(SlotButton& source) {
    if (Marker() == u"2") {
        ClearSlot(table_, *this, source.Index());
    }
}

void Form1::Command2_Click() {
    if (Marker() == u"") {
        label1_->setText(QStringLiteral("2"));
        command2_->setText(QStringLiteral("登録"));
        command2_->setFont(PanelFont(kControlPointSize));
        command2_->SetBackground(WindowsColour(kPaleYellow));
        return;
    }
    label1_->setText(QString());
    command2_->setText(QString());
    command2_->SetBackground(WindowsColour(kLightGrey));
    Succeeded(SaveSlots(table_, *this));
}

// A save that fails does not end the program, so the arrangement is not lost.
void Form1::Command3_Click() {
    if (Succeeded(SaveSlots(table_, *this))) {
        EndProgram();
    }
}

}  // namespace brennik
