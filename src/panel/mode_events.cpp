// Command2 switches the mode, Command3 saves and ends.
#include "panel/form1_behaviour.h"
#include "store/slots.h"

namespace brennik::panel {

void Form1Behaviour::Command2_Click() {
    const DescribedOnReturn described(*this);
    if (ended_) {
        return;
    }
    if (mode_ == Mode::Normal) {
        // A change that brought no notice (a network share gives none) is read now.
        if (!HoldsUnsavedChanges()) {
            RereadIfChanged();
        }
        SetMode(Mode::Edit);
        view_.SetCommand2Caption(std::u16string(kCommand2Edit.caption));
        view_.SetCommand2FontSize(kCommand2Edit.fontPoints);
        view_.SetCommand2Background(kCommand2Edit.background);
        return;
    }
    // The font size stays as edit mode set it.
    SetMode(Mode::Normal);
    view_.SetCommand2Caption(std::u16string(kCommand2Normal.caption));
    view_.SetCommand2Background(kCommand2Normal.background);
    Succeeded(Written(SaveSlots(table_, *this, storeOptions_)));
}

// A save that fails does not end the program, so the arrangement is not lost.
void Form1Behaviour::Command3_Click() {
    const DescribedOnReturn described(*this);
    if (ended_) {
        return;
    }
    if (Succeeded(Written(SaveSlots(table_, *this, storeOptions_)))) {
        EndProgram();
    }
}

}  // namespace brennik::panel
