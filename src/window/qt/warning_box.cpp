#include "window/qt/warning_box.h"

#include <QMessageBox>
#include <memory>

#include "window/qt/question_box.h"

namespace brennik {

void WarningBox::Warn(QWidget& window, const std::u16string& message) {
    // The window as parent: the box stays over it and goes with it, even at start-up before
    // the window is shown, or while another program has the focus.
    QMessageBox::warning(&window, QStringLiteral("Brennik"), QString::fromStdU16String(message));
}

int WarningBox::Ask(QWidget& window, const panel::Question& question) {
    const std::unique_ptr<QMessageBox> box = QuestionBox(window, question);
    box->exec();
    return ChoiceOf(*box, question);
}

}  // namespace brennik
