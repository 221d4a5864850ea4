// Command2 switches the mode, Command3 saves what changed and ends.
#include "panel/form1_behaviour.h"
#include "panel/question.h"
#include "store/slots.h"

namespace brennik::panel {

void Form1Behaviour::Command2_Click() {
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
    if (HoldsUnsavedChanges()) {
        Succeeded(Written(Answered(SaveSlots(table_, storeOptions_))));
    } else {
        // Nothing to write: normal mode shows what the file came to hold meanwhile.
        SettingsFileChanged();
    }
}

// With nothing to save the program just ends. A save that fails asks whether to end without
// saving; the default keeps the panel, so that the arrangement is not lost.
void Form1Behaviour::Command3_Click() {
    if (ended_) {
        return;
    }
    if (HoldsUnsavedChanges()) {
        const Status saved = Written(Answered(SaveSlots(table_, storeOptions_)));
        if (!saved &&
            view_.Ask(CloseWithoutSavingQuestion(saved.message())) != kCloseWithoutSaving) {
            return;
        }
    }
    EndProgram();
}

}  // namespace brennik::panel
