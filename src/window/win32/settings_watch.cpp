#include "window/win32/settings_watch.h"

#include "platform/windows/wide_text.h"

namespace brennik::win32 {
namespace {

constexpr DWORD kChanges =
    FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE;

// The folder part of path: up to its last separator.
std::u16string FolderOf(const std::u16string& path) {
    const std::size_t last = path.find_last_of(u"\\/");
    if (last == std::u16string::npos) {
        return u".";
    }
    return path.substr(0, last == 0 || path[last - 1] == u':' ? last + 1 : last);
}

}  // namespace

SettingsWatch::~SettingsWatch() {
    if (handle_ != nullptr) {
        FindCloseChangeNotification(handle_);
    }
}

void SettingsWatch::Watch(const std::u16string& settingsFile) {
    if (handle_ != nullptr) {
        FindCloseChangeNotification(handle_);
    }
    const std::wstring folder = platform::ToWide(FolderOf(settingsFile));
    const HANDLE handle = FindFirstChangeNotificationW(folder.c_str(), FALSE, kChanges);
    handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A notification that cannot go on is given up; the clicks still read the file.
void SettingsWatch::Rearm() {
    if (handle_ != nullptr && !FindNextChangeNotification(handle_)) {
        FindCloseChangeNotification(handle_);
        handle_ = nullptr;
    }
}

}  // namespace brennik::win32
