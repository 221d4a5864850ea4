#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel/watch_timer.h"
#include "platform/change_notices.h"

namespace brennik::panel {

// The rules by which the panel follows its settings file, whatever the window. A notice
// starts a wait for the quiet (a rewrite brings many notices); once it has come, the watch is
// armed anew if what it watches has moved (the file's folder, or a link's target's, is another
// folder now or gone, or a watch went with its folder), and the panel is asked to look at the
// file. Where the notices do not cover the file (a network share, a folder missing) the panel
// is asked to look about once a second while looking is on, and the watch tries to arm anew.
class FileWatch {
public:
    // How long the file must be quiet before the panel looks.
    static constexpr std::chrono::milliseconds kSettle{150};
    // How often the panel looks where no notice comes.
    static constexpr std::chrono::milliseconds kLookInterval{1000};

    // Arms notices on the file at path; the timer must outlive the watch.
    FileWatch(std::u16string path, std::unique_ptr<platform::ChangeNotices> notices,
              WatchTimer& timer);

    // What the window waits on.
    std::vector<platform::NoticeHandle> Handles() const;
    // A handle is ready: the notices are taken and the wait for the quiet starts again.
    void NoticesArrived();
    // The timer ran out: true when the panel is to look at the file now.
    bool TimeCame();
    // Whether the panel looks at the file where no notice comes (normal mode).
    void SetLooking(bool looking);

private:
    // A watched file and what its folder is (device and file number), nothing when missing.
    struct WatchPoint {
        std::u16string file;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> folder;
        bool operator==(const WatchPoint&) const = default;
    };

    std::vector<WatchPoint> PointsNow() const;
    void ArmIfMoved();
    void Arm();
    void Schedule();

    std::u16string path_;
    std::unique_ptr<platform::ChangeNotices> notices_;
    WatchTimer& timer_;
    std::vector<WatchPoint> armed_;
    bool covered_ = false;
    bool lost_ = false;
    bool settling_ = false;
    bool looking_ = true;
};

}  // namespace brennik::panel
