// Change notices through FindFirstChangeNotification: one handle on each watched file's
// folder (names, sizes, writes) and one on the folder's parent (folders made, removed or
// renamed). A handle says only that something in its folder changed.
#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "platform/change_notices.h"
#include "platform/native_path.h"
#include "platform/windows/final_path.h"
#include "platform/windows/wide_text.h"

namespace brennik::platform {
namespace {

constexpr DWORD kFileChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE;
constexpr DWORD kFolderChanges = FILE_NOTIFY_CHANGE_DIR_NAME;

// A folder on a share: other computers' changes may bring no notice.
bool OnNetworkDrive(const std::wstring& folder) {
    wchar_t root[MAX_PATH + 1] = {};
    if (GetVolumePathNameW(folder.c_str(), root, MAX_PATH) == 0) {
        return true;
    }
    return GetDriveTypeW(root) == DRIVE_REMOTE;
}

class FolderNotices final : public ChangeNotices {
public:
    FolderNotices() = default;
    ~FolderNotices() override { Clear(); }

    bool Watch(const std::vector<std::u16string>& files) override {
        Clear();
        bool covered = true;
        for (const std::u16string& file : files) {
            const std::filesystem::path folder = NativePath(file).parent_path();
            covered = Add(folder.wstring(), kFileChanges) && covered;
            covered = covered && !OnNetworkDrive(folder.wstring());
            // Best effort: a drive's root has no parent to watch.
            if (folder.has_relative_path()) {
                Add(folder.parent_path().wstring(), kFolderChanges);
            }
        }
        return covered;
    }

    std::vector<NoticeHandle> Handles() const override {
        std::vector<NoticeHandle> handles;
        for (const HANDLE handle : handles_) {
            handles.push_back(reinterpret_cast<NoticeHandle>(handle));
        }
        return handles;
    }

    Noticed Take() override {
        Noticed noticed;
        for (HANDLE& handle : handles_) {
            if (WaitForSingleObject(handle, 0) != WAIT_OBJECT_0) {
                continue;
            }
            noticed.look = true;
            // A folder that went away takes its notification with it.
            if (!FindNextChangeNotification(handle)) {
                FindCloseChangeNotification(handle);
                handle = nullptr;
                noticed.lost = true;
            }
        }
        std::erase(handles_, nullptr);
        return noticed;
    }

private:
    bool Add(const std::wstring& folder, DWORD changes) {
        const HANDLE handle = FindFirstChangeNotificationW(folder.c_str(), FALSE, changes);
        if (handle == INVALID_HANDLE_VALUE) {
            return false;
        }
        handles_.push_back(handle);
        return true;
    }

    void Clear() {
        for (const HANDLE handle : handles_) {
            FindCloseChangeNotification(handle);
        }
        handles_.clear();
    }

    std::vector<HANDLE> handles_;
};

}  // namespace

std::unique_ptr<ChangeNotices> SystemChangeNotices() {
    return std::make_unique<FolderNotices>();
}

std::u16string LinkedFile(const std::u16string& path) {
    return FromWide(ResolvedName(ToWide(path)));
}

}  // namespace brennik::platform
