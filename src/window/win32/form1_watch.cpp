// The settings file followed: the window only carries the panel's change notices and its
// timer to it; the rules are the panel's.
#include "window/win32/form1.h"

namespace brennik::win32 {

std::vector<HANDLE> Form1::SettingsNoticeHandles() const {
    std::vector<HANDLE> handles;
    for (const platform::NoticeHandle handle : behaviour_.SettingsNoticeHandles()) {
        handles.push_back(reinterpret_cast<HANDLE>(handle));
    }
    return handles;
}

void Form1::SettingsNoticed() {
    behaviour_.SettingsNoticed();
}

void Form1::StartWatchTimer(std::chrono::milliseconds after) {
    if (window_ != nullptr) {
        SetTimer(window_, kWatchTimer, static_cast<UINT>(after.count()), nullptr);
    }
}

void Form1::StopWatchTimer() {
    if (window_ != nullptr) {
        KillTimer(window_, kWatchTimer);
    }
}

}  // namespace brennik::win32
