/*
 * Shows a control's tooltip from an event filter that the constructor installs on the control,
 * leaving its toolTip property untouched.
 */
#include "window/qt/named_tool_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

namespace brennik {

NamedToolTip::NamedToolTip(QWidget& control, QString text)
    : QObject(&control), control_(control), text_(std::move(text)) {
    control.installEventFilter(this);
}

bool NamedToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &control_ && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text_, &control_);
        // Consumed here, so the control's own handling of the event does not run.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brennik
