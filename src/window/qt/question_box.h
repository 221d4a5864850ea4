#pragma once

#include <memory>

#include "panel/question.h"

class QMessageBox;
class QWidget;

namespace brennik {

// The box that asks question over window, not yet shown: captioned "Brennik", with a warning
// icon and one button per choice in the question's order; the default choice is the default
// button, and Esc and the close button answer it too.
std::unique_ptr<QMessageBox> QuestionBox(QWidget& window, const panel::Question& question);

// The index of the choice box was answered with, once it has closed: the question's default
// when no button was pressed.
int ChoiceOf(const QMessageBox& box, const panel::Question& question);

}  // namespace brennik
