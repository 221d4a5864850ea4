#include "window/qt/warning_box.h"

#include <QMessageBox>

namespace brennik {

void WarningBox::Warn(QWidget& window, const std::u16string& message) {
    // The window as parent: the box stays over it and goes with it, even at start-up before
    // the window is shown, or while another program has the focus.
    QMessageBox::warning(&window, QStringLiteral("Brennik"), QString::fromStdU16String(message));
}

}  // namespace brennik
