// The behaviour's state, and what it tells the view of the slots.
#include "panel/form1_behaviour.h"

#include <utility>

#include "store/slots.h"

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
    if (watch_) {
        watch_->SetLooking(mode == Mode::Normal);
    }
    view_.SetLabel1Caption(std::u16string(mode == Mode::Edit ? kEditMarker : kNormalMarker));
    view_.SetCommand2Checked(mode == Mode::Edit);
}

bool Form1Behaviour::ShowsCaption(std::int16_t index) const {
    return index >= 0 && index < kSlotCount &&
           !table_.ShownCaption[static_cast<std::size_t>(index)].empty();
}

void Form1Behaviour::Swap(std::int16_t source, std::int16_t target) {
    SwapSlots(table_, source, target);
    ShowSlots();
}

void Form1Behaviour::Clear(std::int16_t index) {
    ClearSlot(table_, index);
    ShowSlots();
}

// Once ended, the window has gone: nothing more is told.
void Form1Behaviour::ShowSlots() {
    if (!ended_) {
        shown_.Tell(table_, view_);
    }
}

void Form1Behaviour::EndProgram() {
    ended_ = true;
    if (watch_) {
        watch_->SetLooking(false);
    }
    view_.EndProgram();
}

}  // namespace brennik::panel
