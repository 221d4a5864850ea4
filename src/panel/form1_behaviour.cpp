// The behaviour's state, and what the store sees of the window through it.
#include "panel/form1_behaviour.h"

#include <utility>

#include "panel/slot_notes.h"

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

void Form1Behaviour::SetCaption(int index, const std::u16string& caption) {
    view_.SetCommand1Caption(index, caption);
}

// After the handler that changed a slot's caption or path (which the store sets after the
// caption): a description is never empty, so every slot is described by the first call.
void Form1Behaviour::DescribeSlots() {
    if (ended_) {
        return;
    }
    for (int index = 0; index < kSlotCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const std::u16string& caption = table_.ShownCaption[slot];
        std::u16string description = SlotDescription(index, caption, table_.ShownPath[slot]);
        if (description != descriptions_[slot]) {
            descriptions_[slot] = std::move(description);
            view_.SetCommand1Description(index, descriptions_[slot]);
        }
        std::u16string toolTip = SlotToolTip(caption, table_.ShownPath[slot]);
        if (toolTip != toolTips_[slot]) {
            toolTips_[slot] = std::move(toolTip);
            view_.SetCommand1ToolTip(index, toolTips_[slot]);
        }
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
