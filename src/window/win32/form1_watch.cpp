// The settings file followed: each change in its folder starts the wait for the quiet again,
// and once it has come the panel is told (a rewrite in progress brings many changes).
#include "window/win32/form1.h"

namespace brennik::win32 {

void Form1::SettingsFolderChanged() {
    settingsWatch_.Rearm();
    if (window_ != nullptr) {
        SetTimer(window_, kSettleTimer, kSettleMilliseconds, nullptr);
    }
}

void Form1::SettingsSettled() {
    KillTimer(window_, kSettleTimer);
    behaviour_.SettingsFileChanged();
}

}  // namespace brennik::win32
