#include "window/qt/question_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace brennik {

std::unique_ptr<QMessageBox> QuestionBox(QWidget& window, const panel::Question& question) {
    // The window as parent, as for a warning: the box stays over it and goes with it.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Brennik"),
                                             QString::fromStdU16String(question.message),
                                             QMessageBox::NoButton, &window);
    // One role for all: the buttons keep the question's order whatever the style's layout.
    for (const std::u16string& choice : question.choices) {
        box->addButton(QString::fromStdU16String(choice), QMessageBox::AcceptRole);
    }
    QAbstractButton* const byDefault = box->buttons().value(question.defaultChoice);
    box->setDefaultButton(qobject_cast<QPushButton*>(byDefault));
    box->setEscapeButton(byDefault);
    return box;
}

int ChoiceOf(const QMessageBox& box, const panel::Question& question) {
    const qsizetype chosen = box.buttons().indexOf(box.clickedButton());
    return chosen >= 0 ? static_cast<int>(chosen) : question.defaultChoice;
}

}  // namespace brennik
