/*
 * Records what the behaviour layer tells its window, so a test can check both the final state and
 * the order of calls. Setters for what shows log a line, then store the value. The two boxes run
 * the test's callback before returning, so a test can act while one is open.
 */
#include "fake_view.h"

#include <cstdio>

#include "support/recording_automation.h"

namespace brennik::test {

void FakeView::SetCommand1Caption(int index, const std::u16string& caption) {
    log.push_back("Command1(" + std::to_string(index) + ") \"" + Readable(caption) + "\"");
    command1[static_cast<std::size_t>(index)] = caption;
}

void FakeView::SetCommand1Description(int index, const std::u16string& description) {
    descriptions[static_cast<std::size_t>(index)] = description;
    ++notesTold;
}

void FakeView::SetCommand1ToolTip(int index, const std::u16string& toolTip) {
    toolTips[static_cast<std::size_t>(index)] = toolTip;
    ++notesTold;
}

void FakeView::SetLabel1Caption(const std::u16string& caption) {
    log.push_back("Label1 \"" + Readable(caption) + "\"");
    label1 = caption;
}

// Kept out of the log, like the slots' notes: the order tests speak of what shows.
void FakeView::SetCommand2Checked(bool checked) {
    command2Checked = checked;
}

void FakeView::SetCommand2Caption(const std::u16string& caption) {
    log.push_back("Command2 caption \"" + Readable(caption) + "\"");
    command2Caption = caption;
}

void FakeView::SetCommand2FontSize(double points) {
    // std::to_string writes six decimals, so 9.0 is logged as 9.000000.
    log.push_back("Command2 font " + std::to_string(points));
    command2Points = points;
}

void FakeView::SetCommand2Background(panel::Colour colour) {
    char hex[16];
    // Padding to eight digits keeps leading zeros, as in 0x00C0FFFF; those ten characters and the
    // terminator fit in hex.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(colour));
    log.push_back(std::string("Command2 background ") + hex);
    command2Background = colour;
}

std::int16_t FakeView::Check1Value() const {
    log.push_back("read Check1");
    return check1;
}

void FakeView::EndProgram() {
    log.push_back("end");
    ++ends;
}

void FakeView::ShowMessage(const std::u16string& message) {
    log.push_back("message");
    messages.push_back(message);
    // The callback is optional, and calling an empty std::function would throw.
    if (whileMessageShows) {
        whileMessageShows();
    }
}

int FakeView::Ask(const panel::Question& question) {
    log.push_back("ask");
    questions.push_back(question);
    if (whileMessageShows) {
        whileMessageShows();
    }
    // Drawn after the callback returns, so answers it changes still count here.
    return answers.Next(question.defaultChoice);
}

}  // namespace brennik::test
