#include "window/qt/slot_button.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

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

// The arrow of a key event; none for any other key.
std::optional<panel::Arrow> ArrowOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
            return panel::Arrow::Left;
        case Qt::Key_Right:
            return panel::Arrow::Right;
        case Qt::Key_Up:
            return panel::Arrow::Up;
        case Qt::Key_Down:
            return panel::Arrow::Down;
        default:
            return std::nullopt;
    }
}

// The slot key of an arrow key, by the behaviour layer's rule for its modifiers (the keypad's
// flag is no modifier); none for any other key.
std::optional<panel::SlotKey> ArrowKey(const QKeyEvent& event) {
    const std::optional<panel::Arrow> arrow = ArrowOf(event);
    if (!arrow) {
        return std::nullopt;
    }
    const Qt::KeyboardModifiers held = event.modifiers();
    return panel::ArrowSlotKey(
        *arrow, {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                 held.testFlag(Qt::AltModifier) || held.testFlag(Qt::MetaModifier)});
}

// The event as a press for the behaviour layer: its time on the window system's clock (the X
// server's on X11, in milliseconds) and the double-click time.
panel::Press PressOf(const QInputEvent& event, bool repeated) {
    return {repeated, static_cast<std::uint32_t>(event.timestamp()),
            static_cast<std::uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval())};
}

bool Plain(const QKeyEvent& event) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
    emit DragReleased(*this, event->position().toPoint(), PressOf(*event, false));
}

void SlotButton::hideEvent(QHideEvent* event) {
    if (dragging_) {
        EndDrag();
    }
    ColourButton::hideEvent(event);
}

void SlotButton::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        emit PasteAsked(index_);
        return;
    }
    if (ArrowOf(*event)) {
        // Not Qt's moving of the focus that an arrow does on a button: the grid's rule, by
        // which an arrow with other modifiers than Ctrl does nothing.
        event->accept();
        if (const std::optional<panel::SlotKey> arrow = ArrowKey(*event)) {
            emit KeyPressed(index_, *arrow, PressOf(*event, Repeated(*event)));
        }
        return;
    }
    if (Plain(*event) && event->key() == Qt::Key_Delete) {
        event->accept();
        emit KeyPressed(index_, panel::SlotKey::Clear, PressOf(*event, Repeated(*event)));
        return;
    }
    if (Plain(*event) && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // As a click, but a key held down opens once.
        event->accept();
        emit KeyPressed(index_, panel::SlotKey::Press, PressOf(*event, Repeated(*event)));
        return;
    }
    ColourButton::keyPressEvent(event);
}

// Qt's button clicks on the release of Space, inside its own handler.
void SlotButton::keyReleaseEvent(QKeyEvent* event) {
    released_ = {event->key(), event->timestamp()};
    clickPress_ = PressOf(*event, false);
    ColourButton::keyReleaseEvent(event);
    clickPress_.reset();
}

panel::Press SlotButton::ClickPress() const {
    return clickPress_.value_or(panel::Press{});
}

// The keyboard's repeat on X11 releases the key held down and presses it again at the same
// moment; Qt tells such a press for a repeat only when the press has already arrived as it
// handles the release, so the panel looks at the moment itself as well.
bool SlotButton::Repeated(const QKeyEvent& press) const {
    return press.isAutoRepeat() ||
           (released_ && released_->key == press.key() && released_->time == press.timestamp());
}

bool SlotButton::event(QEvent* event) {
    // A "&" in a caption would make Alt and the next letter click the button from anywhere
    // in the window; only the focused slot answers keys.
    if (event->type() == QEvent::Shortcut) {
        event->accept();
        return true;
    }
    return ColourButton::event(event);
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
