// The settings file followed: the window only carries the panel's change notices and its
// timer to it; the rules are the panel's.
#include "window/qt/form1.h"

namespace brennik {

// From the load on, changes that other programs make to the file show on the slots.
void Form1::WatchSettingsFile() {
    watchTimer_.setSingleShot(true);
    connect(&watchTimer_, &QTimer::timeout, this, [this] {
        behaviour_.SettingsWatchTimeCame();
        ListenToNotices();
    });
    behaviour_.FollowSettingsFile(*this);
    ListenToNotices();
}

// A notifier on each descriptor the notices come through, made again when they change.
void Form1::ListenToNotices() {
    const std::vector<platform::NoticeHandle> handles = behaviour_.SettingsNoticeHandles();
    if (handles == noticeHandles_) {
        return;
    }
    noticeHandles_ = handles;
    noticeNotifiers_.clear();
    for (const platform::NoticeHandle handle : handles) {
        auto notifier =
            std::make_unique<QSocketNotifier>(static_cast<qintptr>(handle), QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this,
                [this] { behaviour_.SettingsNoticed(); });
        noticeNotifiers_.push_back(std::move(notifier));
    }
}

void Form1::StartWatchTimer(std::chrono::milliseconds after) {
    watchTimer_.start(after);
}

void Form1::StopWatchTimer() {
    watchTimer_.stop();
}

}  // namespace brennik
