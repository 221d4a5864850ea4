// Change notices through inotify: one descriptor for every watch, each watch on a folder with
// the names in it that matter, so that the rest of a busy folder wakes nobody.
#include <limits.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "platform/change_notices.h"
#include "platform/native_path.h"

namespace brennik::platform {
namespace {

// What the file's folder tells of the files in it, and of itself going.
constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE |
                                      IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                      IN_MOVE_SELF;
// What the folder's parent tells of the folder: made, removed, renamed.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kWatchGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// File systems whose other clients' changes reach no inotify watch here: network and FUSE
// file systems (sshfs, smbnetfs, NFS, SMB, 9p, AFS, Ceph).
bool OnNetworkFileSystem(const std::filesystem::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) {
        return true;
    }
    constexpr std::array<unsigned long, 9> kNetworkTypes = {
        0x65735546UL,  // FUSE
        0x6969UL,      // NFS
        0x517BUL,      // SMB
        0xFF534D42UL,  // CIFS
        0xFE534D42UL,  // SMB2
        0x01021997UL,  // 9p
        0x5346414FUL,  // AFS
        0x6B414653UL,  // kAFS
        0x00C36400UL,  // Ceph
    };
    const auto type = static_cast<unsigned long>(info.f_type);
    for (const unsigned long network : kNetworkTypes) {
        if (type == network) {
            return true;
        }
    }
    return false;
}

class InotifyNotices final : public ChangeNotices {
public:
    InotifyNotices() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~InotifyNotices() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool Watch(const std::vector<std::u16string>& files) override {
        Clear();
        if (fd_ < 0) {
            return false;
        }
        bool covered = true;
        for (const std::u16string& file : files) {
            const std::filesystem::path path = NativePath(file);
            const std::filesystem::path folder = path.parent_path();
            covered = Add(folder, kFileEvents, path.filename()) && covered;
            covered = covered && !OnNetworkFileSystem(folder);
            // Best effort: a folder at the top of the tree, or an unreadable parent, has none.
            Add(folder.parent_path(), kFolderEvents, folder.filename());
        }
        return covered;
    }

    std::vector<NoticeHandle> Handles() const override {
        if (fd_ < 0) {
            return {};
        }
        return {fd_};
    }

    Noticed Take() override {
        Noticed noticed;
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof(buffer));
            if (got <= 0) {
                return noticed;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                Sort(*event, noticed);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    bool Add(const std::filesystem::path& folder, std::uint32_t events,
             const std::filesystem::path& name) {
        if (folder.empty() || name.empty()) {
            return false;
        }
        const int wd = ::inotify_add_watch(fd_, folder.c_str(), events | IN_ONLYDIR | IN_MASK_ADD);
        if (wd < 0) {
            return false;
        }
        names_[wd].insert(name.string());
        return true;
    }

    void Clear() {
        for (const auto& [wd, names] : names_) {
            ::inotify_rm_watch(fd_, wd);
        }
        names_.clear();
    }

    // Only what concerns a watched name, or a watched folder itself, asks for a look.
    void Sort(const inotify_event& event, Noticed& noticed) {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            noticed.look = noticed.lost = true;
            return;
        }
        const auto watched = names_.find(event.wd);
        if (watched == names_.end()) {
            return;  // a watch dropped by Watch
        }
        if ((event.mask & kWatchGone) != 0) {
            noticed.look = noticed.lost = true;
            if ((event.mask & IN_IGNORED) != 0) {
                names_.erase(watched);
            }
            return;
        }
        if (event.len > 0 && watched->second.contains(event.name)) {
            noticed.look = true;
        }
    }

    int fd_;
    std::map<int, std::set<std::string>> names_;  // each watch's names that matter
};

}  // namespace

std::unique_ptr<ChangeNotices> SystemChangeNotices() {
    return std::make_unique<InotifyNotices>();
}

std::u16string LinkedFile(const std::u16string& path) {
    const std::filesystem::path native = NativePath(path);
    struct stat info {};
    if (::lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char* const target = ::realpath(native.c_str(), nullptr);
    if (target == nullptr) {
        return path;
    }
    const std::u16string linked = TextFromNativePath(target);
    std::free(target);
    return linked;
}

}  // namespace brennik::platform
