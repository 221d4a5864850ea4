/*
 * Filters the events of one control and turns keyboard focus, the context-menu key and the key
 * release after them into calls of Show. showAtRelease_ links the steps: Show sets it, and the
 * release or the loss of focus clears it.
 */
#include "window/qt/keyboard_tool_tip.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>

namespace brennik {
namespace {

bool ByKeyboard(const QFocusEvent& event) {
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason;
}

}  // namespace

KeyboardToolTip::KeyboardToolTip(QWidget& control) : QObject(&control), control_(control) {
    control.installEventFilter(this);
}

bool KeyboardToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            if (ByKeyboard(*static_cast<QFocusEvent*>(event))) {
                Show();
            }
            break;
        case QEvent::FocusOut:
            showAtRelease_ = false;
            QToolTip::hideText();
            break;
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
                Show();
                // Handled here, so the control does not see the keyboard's request for a context
                // menu.
                return true;
            }
            break;
        case QEvent::KeyRelease:
            // Auto-repeat sends releases while the key is still held down; only the real one
            // counts.
            if (showAtRelease_ && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
                Show();
                // Cleared after the call because Show sets it; the other way round, every later
                // key release would show the tooltip again.
                showAtRelease_ = false;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// Below the control, as a tooltip under the pointer would stand; none for an empty slot.
void KeyboardToolTip::Show() {
    showAtRelease_ = true;
    const QString text = control_.toolTip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(control_.mapToGlobal(QPoint(0, control_.height())), text, &control_);
}

}  // namespace brennik
