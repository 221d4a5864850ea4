#include "warning_box.h"

#include <QApplication>
#include <QMessageBox>

namespace brennik {

void WarningBox::Warn(const std::u16string& message) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Brennik"),
                         QString::fromStdU16String(message));
}

}  // namespace brennik
