#include "slot_button.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMouseEvent>

namespace brennik {
namespace {

// The panel only records the dropped path, so it takes the data as a copy (or a link)
// whatever the source proposes: a "move" accepted here could make the source delete the
// file it thinks was moved.
bool AcceptAsCopy(QDropEvent& event) {
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event.possibleActions().testFlag(action)) {
            event.setDropAction(action);
            event.accept();
            return true;
        }
    }
    event.ignore();
    return false;
}

}  // namespace

SlotButton::SlotButton(std::int16_t index, QWidget* parent) : ColourButton(parent), index_(index) {
    setAcceptDrops(true);
}

std::int16_t SlotButton::Index() const {
    return index_;
}

bool SlotButton::Dragging() const {
    return dragging_;
}

void SlotButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dragging_) {
        event->ignore();
        return;
    }
    dragging_ = true;
    QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
    event->accept();
}

void SlotButton::mouseMoveEvent(QMouseEvent* event) {
    // Nothing reacts while a drag passes over the controls.
    event->accept();
}

void SlotButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) {
        event->ignore();
        return;
    }
    EndDrag();
    event->accept();
    emit DragReleased(*this, event->position().toPoint());
}

void SlotButton::hideEvent(QHideEvent* event) {
    if (dragging_) {
        EndDrag();
    }
    ColourButton::hideEvent(event);
}

void SlotButton::EndDrag() {
    dragging_ = false;
    QGuiApplication::restoreOverrideCursor();
}

void SlotButton::dragEnterEvent(QDragEnterEvent* event) {
    AcceptAsCopy(*event);
}

void SlotButton::dragMoveEvent(QDragMoveEvent* event) {
    AcceptAsCopy(*event);
}

void SlotButton::dropEvent(QDropEvent* event) {
    if (AcceptAsCopy(*event) && event->mimeData() != nullptr) {
        emit DataDropped(index_, *event->mimeData());
    }
}

}  // namespace brennik
