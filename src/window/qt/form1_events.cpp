// Qt's events turned into calls of the behaviour layer: a slot drag's release becomes what
// it landed on, a drop from another program the data as the store reads it, a key on a
// slot button the slot key (and the focus goes where the layer says), a paste the
// clipboard's data.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "window/qt/form1.h"
#include "window/qt/mime_dropped_data.h"
#include "window/qt/slot_button.h"

namespace brennik {

void Form1::SlotDragReleased(SlotButton& source, QPoint point, panel::Press press) {
    behaviour_.SlotDragReleased(source.Index(), TargetAt(source.mapTo(this, point)), press);
}

// The control under the pointer at the release, in the window's coordinates.
panel::ReleaseTarget Form1::TargetAt(QPoint inWindow) const {
    if (!rect().contains(inWindow)) {
        return panel::ReleaseTarget::Elsewhere();
    }
    QWidget* const target = childAt(inWindow);
    if (target != nullptr && target == label1_) {
        return panel::ReleaseTarget::DiscardArea();
    }
    if (const auto* const slot = qobject_cast<const SlotButton*>(target)) {
        return panel::ReleaseTarget::Slot(slot->Index());
    }
    return panel::ReleaseTarget::Elsewhere();
}

void Form1::DataDropped(std::int16_t index, const QMimeData& mime) {
    behaviour_.Command1_OLEDragDrop(index, MimeDroppedData(mime));
}

void Form1::SlotKeyPressed(std::int16_t index, panel::SlotKey key, panel::Press press) {
    const std::int16_t focus = behaviour_.Command1_KeyDown(index, key, press);
    if (focus != index) {
        // Moved by the keyboard, as Tab moves it: the slot's tooltip shows.
        Command1(focus)->setFocus(Qt::TabFocusReason);
    }
}

void Form1::PasteAsked(std::int16_t index) {
    const QMimeData* const copied = QGuiApplication::clipboard()->mimeData();
    if (copied != nullptr) {
        behaviour_.Command1_Paste(index, MimeDroppedData(*copied));
    }
}

}  // namespace brennik
