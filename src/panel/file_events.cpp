// The settings file as the panel follows it: what the panel last saw of it, and a change
// that another program or panel made while the panel shows its slots.
#include <algorithm>
#include <utility>

#include "panel/form1_behaviour.h"
#include "panel/question.h"
#include "store/slots.h"

namespace brennik::panel {

void Form1Behaviour::SettingsFileChanged() {
    if (ended_ || EditMode() || HoldsUnsavedChanges()) {
        return;
    }
    if (rereadHolds_ > 0) {
        rereadWaiting_ = true;
        return;
    }
    RereadIfChanged();
}

void Form1Behaviour::RereadIfChanged() {
    if (!seenFile_.Update(settingsPath_)) {
        return;
    }
    // Not told: a notice or a mode switch does not ask for the file, and the next click or
    // save that needs it reports what is wrong with it.
    Read(LoadSlots(table_, settingsPath_, storeOptions_));
}

void Form1Behaviour::FollowSettingsFile(WatchTimer& timer,
                                        std::unique_ptr<platform::ChangeNotices> notices) {
    watch_ = std::make_unique<FileWatch>(settingsPath_, std::move(notices), timer);
    watch_->SetLooking(mode_ == Mode::Normal && !ended_);
}

std::vector<platform::NoticeHandle> Form1Behaviour::SettingsNoticeHandles() const {
    return watch_ ? watch_->Handles() : std::vector<platform::NoticeHandle>{};
}

void Form1Behaviour::SettingsNoticed() {
    if (watch_) {
        watch_->NoticesArrived();
    }
}

void Form1Behaviour::SettingsWatchTimeCame() {
    if (watch_ && watch_->TimeCame()) {
        SettingsFileChanged();
    }
}

// The file is looked at before it is read: a change made while it is read counts as a
// change at the next notice rather than passing unseen.
Status Form1Behaviour::ReadSettings() {
    seenFile_.Update(settingsPath_);
    return Read(LoadSlots(table_, settingsPath_, storeOptions_));
}

Status Form1Behaviour::ReadSettingsAtStartup() {
    seenFile_.Update(settingsPath_);
    return Read(LoadSlotsAtStartup(table_, settingsPath_, storeOptions_));
}

Status Form1Behaviour::Read(Status read) {
    if (!read) {
        seenFile_.Forget();
    }
    ShowSlots();
    return read;
}

Status Form1Behaviour::Written(Status written) {
    if (written) {
        seenFile_.Update(settingsPath_);
    } else {
        seenFile_.Forget();
    }
    ShowSlots();
    return written;
}

Status Form1Behaviour::Answered(Status written) {
    while (written.kind() == ErrorKind::Conflict) {
        // The question stands over what the panel holds now (a drop shows its file).
        ShowSlots();
        const ConflictAnswer answer = view_.Ask(ConflictQuestion()) == kOverwrite
                                          ? ConflictAnswer::Overwrite
                                          : ConflictAnswer::Reread;
        written = AnswerConflict(table_, answer, storeOptions_);
    }
    return written;
}

// An opening waits on the event loop (the launcher's waits, a message box), which may bring
// the window's notice in the middle of it: the slot table must not change under the route.
void Form1Behaviour::HoldingRereads(const std::function<void()>& step) {
    ++rereadHolds_;
    step();
    --rereadHolds_;
    if (rereadHolds_ == 0 && rereadWaiting_) {
        rereadWaiting_ = false;
        SettingsFileChanged();
    }
}

// A save that failed leaves the user's changes in the slot table until the next save; a read
// now would put the file's slots in their place.
bool Form1Behaviour::HoldsUnsavedChanges() const {
    return std::ranges::any_of(table_.ChangedInPanel, [](bool changed) { return changed; });
}

}  // namespace brennik::panel
