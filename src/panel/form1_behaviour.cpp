// The behaviour's state, and what the store and the launcher see of the window through it.
#include "panel/form1_behaviour.h"

#include <utility>

namespace brennik::panel {

Form1Behaviour::Form1Behaviour(Module1& table, platform::AutomationClient& client, View& view,
                               std::u16string settingsPath, StoreOptions storeOptions)
    : table_(table),
      client_(client),
      view_(view),
      settingsPath_(std::move(settingsPath)),
      storeOptions_(std::move(storeOptions)) {}

Form1Behaviour::~Form1Behaviour() = default;

bool Form1Behaviour::EditMode() const {
    return mode_ == Mode::Edit;
}

bool Form1Behaviour::Ended() const {
    return ended_;
}

bool Form1Behaviour::Succeeded(const Status& status) {
    if (!status.ok()) {
        view_.ShowMessage(status.message());
    }
    return status.ok();
}

// The mode is kept here and only shown on Label1, never read back from it.
void Form1Behaviour::SetMode(Mode mode) {
    mode_ = mode;
    view_.SetLabel1Caption(std::u16string(mode == Mode::Edit ? kEditMarker : kNormalMarker));
}

void Form1Behaviour::SetCaption(int index, const std::u16string& caption) {
    view_.SetCommand1Caption(index, caption);
}

std::int16_t Form1Behaviour::StayOpenValue() const {
    return view_.Check1Value();
}

void Form1Behaviour::EndProgram() {
    ended_ = true;
    view_.EndProgram();
}

void Form1Behaviour::ReportFailure(const std::u16string& message) {
    view_.ShowMessage(message);
}

}  // namespace brennik::panel
