#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel/layout.h"
#include "panel/view.h"
#include "store/module1.h"
#include "support/given_answers.h"

namespace brennik::test {

// A window as the behaviour layer sees it: it keeps what it is told to show and writes
// down every call in order (the slots' descriptions and tooltips only kept, and counted).
class FakeView final : public panel::View {
public:
    void SetCommand1Caption(int index, const std::u16string& caption) override;
    void SetCommand1Description(int index, const std::u16string& description) override;
    void SetCommand1ToolTip(int index, const std::u16string& toolTip) override;
    void SetLabel1Caption(const std::u16string& caption) override;
    void SetCommand2Checked(bool checked) override;
    void SetCommand2Caption(const std::u16string& caption) override;
    void SetCommand2FontSize(double points) override;
    void SetCommand2Background(panel::Colour colour) override;
    std::int16_t Check1Value() const override;
    void EndProgram() override;
    void ShowMessage(const std::u16string& message) override;
    int Ask(const panel::Question& question) override;

    SlotTexts command1;
    // Kept apart from the log: they follow the captions, told after each step on the table.
    SlotTexts descriptions;
    SlotTexts toolTips;
    int notesTold = 0;  // descriptions and tooltips told, together
    std::u16string label1;
    bool command2Checked = false;
    std::u16string command2Caption;
    double command2Points = panel::kWindowPoints;
    panel::Colour command2Background = panel::kLightGrey;
    std::int16_t check1 = 0;
    int ends = 0;
    std::vector<std::u16string> messages;
    // The questions asked, and the answers given to them in turn; with none left a question
    // is answered as a box closed without a choice (its default).
    std::vector<panel::Question> questions;
    GivenAnswers answers;
    // Runs while a message or a question shows, as other events do while a window's box is up.
    std::function<void()> whileMessageShows;
    mutable std::vector<std::string> log;
};

}  // namespace brennik::test
