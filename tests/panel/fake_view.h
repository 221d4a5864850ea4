#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel/layout.h"
#include "panel/view.h"
#include "store/module1.h"

namespace brennik::test {

// A window as the behaviour layer sees it: it keeps what it is told to show and writes
// down every call, reads of slot captions included, in order.
class FakeView final : public panel::View {
public:
    std::u16string Command1Caption(int index) const override;
    void SetCommand1Caption(int index, const std::u16string& caption) override;
    void SetLabel1Caption(const std::u16string& caption) override;
    void SetCommand2Caption(const std::u16string& caption) override;
    void SetCommand2FontSize(double points) override;
    void SetCommand2Background(panel::Colour colour) override;
    std::int16_t Check1Value() const override;
    void EndProgram() override;
    void ShowMessage(const std::u16string& message) override;

    SlotTexts command1;
    std::u16string label1;
    std::u16string command2Caption;
    double command2Points = panel::kWindowPoints;
    panel::Colour command2Background = panel::kLightGrey;
    std::int16_t check1 = 0;
    int ends = 0;
    std::vector<std::u16string> messages;
    // Runs while a message shows, as other events do while a window's message box is up.
    std::function<void()> whileMessageShows;
    mutable std::vector<std::string> log;
};

}  // namespace brennik::test
