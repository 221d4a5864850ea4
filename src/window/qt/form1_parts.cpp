// What the store and the launcher see of the window.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include "form1.h"
#include "message_sink.h"
#include "slot_button.h"

namespace brennik {

std::u16string Form1::Caption(int index) const {
    return Command1(index)->text().toStdU16String();
}

void Form1::SetCaption(int index, const std::u16string& caption) {
    Command1(index)->setText(QString::fromStdU16String(caption));
}

std::u16string Form1::Marker() const {
    return label1_->text().toStdU16String();
}

std::int16_t Form1::StayOpenValue() const {
    return check1_->isChecked() ? 1 : 0;
}

void Form1::EndProgram() {
    // At once: the window goes, takes no further input, and the event loop ends when
    // the current event is finished.
    ended_ = true;
    setEnabled(false);
    hide();
    QCoreApplication::exit(0);
}

void Form1::ReportFailure(const std::u16string& message) {
    messages_.Warn(message);
}

}  // namespace brennik
