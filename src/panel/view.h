#pragma once

#include <cstdint>
#include <string>

#include "panel/layout.h"
#include "panel/question.h"

namespace brennik::panel {

// What the behaviour layer needs of a window: each window (Qt, Win32) implements it over
// its own controls; tests use a fake. Every call changes one thing that shows, in the
// order the layer makes them; the layer tells, and reads back nothing that it told.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    // What slot button Command1(index), index 0 to 39, shows: its caption, the description a
    // screen reader reads, and the tooltip (empty: none), as the layer builds them from the
    // slot table. Each is told again only when it changes, so a window shows it at once.
    virtual void SetCommand1Caption(int index, const std::u16string& caption) = 0;
    virtual void SetCommand1Description(int index, const std::u16string& description) = 0;
    virtual void SetCommand1ToolTip(int index, const std::u16string& toolTip) = 0;
    // Label1's caption, the edit-mode marker (drawn in Label1's own colour, never seen).
    virtual void SetLabel1Caption(const std::u16string& caption) = 0;
    // The mode's look on Command2, and its checked state (on in edit mode) for assistive
    // technologies.
    virtual void SetCommand2Checked(bool checked) = 0;
    virtual void SetCommand2Caption(const std::u16string& caption) = 0;
    virtual void SetCommand2FontSize(double points) = 0;
    virtual void SetCommand2Background(Colour colour) = 0;
    // The value of the stay-open box Check1: 0 clear, 1 ticked.
    virtual std::int16_t Check1Value() const = 0;
    // Ends the program at once: the window goes and takes no further input.
    virtual void EndProgram() = 0;
    // Tells the user what failed (a Japanese message naming the file or target and why).
    virtual void ShowMessage(const std::u16string& message) = 0;
    // Asks the user question in a modal box over the window and returns the index of the
    // choice made: question.defaultChoice when the box is closed without one.
    virtual int Ask(const Question& question) = 0;
};

}  // namespace brennik::panel
