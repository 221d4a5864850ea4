#pragma once

#include <windows.h>

#include <string>

namespace brennik::win32 {

// A change notification on the settings file's folder (writes, sizes, names made, removed
// or renamed), which the message loop waits for beside the window's messages. It is the
// whole folder's: the panel tells its own changes and other files' from the file's.
// Where Windows gives none (a missing folder, some network shares), Handle is nullptr.
class SettingsWatch {
public:
    SettingsWatch() = default;
    SettingsWatch(const SettingsWatch&) = delete;
    SettingsWatch& operator=(const SettingsWatch&) = delete;
    ~SettingsWatch();

    // Starts watching the folder of the file at settingsFile.
    void Watch(const std::u16string& settingsFile);
    // Signalled when the folder changed; nullptr when there is no notification.
    HANDLE Handle() const { return handle_; }
    // After a signal: waits for the next change.
    void Rearm();

private:
    HANDLE handle_ = nullptr;
};

}  // namespace brennik::win32
