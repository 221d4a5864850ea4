// What the behaviour layer shows through the window.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include "window/qt/colour_button.h"
#include "window/qt/form1.h"
#include "window/qt/message_sink.h"
#include "window/qt/panel_font.h"
#include "window/qt/slot_button.h"
#include "window/qt/windows_colour.h"

namespace brennik {

void Form1::SetCommand1Caption(int index, const std::u16string& caption) {
    Command1(index)->setText(QString::fromStdU16String(caption));
}

void Form1::SetCommand1Description(int index, const std::u16string& description) {
    Command1(index)->setAccessibleDescription(QString::fromStdU16String(description));
}

void Form1::SetCommand1ToolTip(int index, const std::u16string& toolTip) {
    Command1(index)->setToolTip(QString::fromStdU16String(toolTip));
}

void Form1::SetLabel1Caption(const std::u16string& caption) {
    label1_->setText(QString::fromStdU16String(caption));
}

void Form1::SetCommand2Checked(bool checked) {
    command2_->setChecked(checked);
}

void Form1::SetCommand2Caption(const std::u16string& caption) {
    command2_->setText(QString::fromStdU16String(caption));
}

void Form1::SetCommand2FontSize(double points) {
    command2_->setFont(PanelFont(panel::Font{.points = points}));
}

void Form1::SetCommand2Background(panel::Colour colour) {
    command2_->SetBackground(WindowsColour(colour));
}

std::int16_t Form1::Check1Value() const {
    return check1_->isChecked() ? 1 : 0;
}

void Form1::EndProgram() {
    // At once: the window goes, takes no further input, and the event loop ends when
    // the current event is finished. Hidden first, so that it goes before what disabling
    // its forty-four controls tells assistive technologies.
    hide();
    setEnabled(false);
    QCoreApplication::exit(0);
}

void Form1::ShowMessage(const std::u16string& message) {
    messages_.Warn(*this, message);
}

int Form1::Ask(const panel::Question& question) {
    return messages_.Ask(*this, question);
}

}  // namespace brennik
