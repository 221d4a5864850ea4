#include "panel/file_watch.h"

#include <utility>

#include "platform/file_check.h"
#include "platform/native_path.h"

namespace brennik::panel {
namespace {

std::u16string FolderOf(const std::u16string& file) {
    return platform::TextFromNativePath(platform::NativePath(file).parent_path());
}

}  // namespace

FileWatch::FileWatch(std::u16string path, std::unique_ptr<platform::ChangeNotices> notices,
                     WatchTimer& timer)
    : path_(std::move(path)), notices_(std::move(notices)), timer_(timer) {
    Arm();
    Schedule();
}

std::vector<platform::NoticeHandle> FileWatch::Handles() const {
    return notices_->Handles();
}

void FileWatch::NoticesArrived() {
    const platform::Noticed noticed = notices_->Take();
    lost_ = lost_ || noticed.lost;
    if (noticed.look) {
        settling_ = true;
        Schedule();
    }
}

bool FileWatch::TimeCame() {
    settling_ = false;
    ArmIfMoved();
    Schedule();
    return true;
}

void FileWatch::SetLooking(bool looking) {
    if (looking == looking_) {
        return;
    }
    looking_ = looking;
    if (!settling_) {
        Schedule();
    }
}

// The settings file, and a link's target, each with what its folder is now.
std::vector<FileWatch::WatchPoint> FileWatch::PointsNow() const {
    std::vector<WatchPoint> points;
    for (const std::u16string& file : {path_, platform::LinkedFile(path_)}) {
        if (!points.empty() && points.front().file == file) {
            continue;
        }
        WatchPoint point{file, std::nullopt};
        const auto identity = platform::IdentityOf(FolderOf(file));
        if (identity && identity.value()) {
            point.folder = std::pair(identity.value()->device, identity.value()->file);
        }
        points.push_back(std::move(point));
    }
    return points;
}

// A folder replaced, removed and made anew, or renamed away with another put in its place,
// is another folder: the watch on the old one tells nothing of it.
void FileWatch::ArmIfMoved() {
    if (lost_ || PointsNow() != armed_) {
        Arm();
    }
}

void FileWatch::Arm() {
    armed_ = PointsNow();
    std::vector<std::u16string> files;
    for (const WatchPoint& point : armed_) {
        files.push_back(point.file);
    }
    covered_ = notices_->Watch(files);
    lost_ = false;
}

void FileWatch::Schedule() {
    if (settling_) {
        timer_.StartWatchTimer(kSettle);
    } else if (looking_ && !covered_) {
        timer_.StartWatchTimer(kLookInterval);
    } else {
        timer_.StopWatchTimer();
    }
}

}  // namespace brennik::panel
