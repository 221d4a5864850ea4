#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brennik::platform {

// What a window's event loop waits on for change notices: a descriptor that turns readable
// (POSIX) or a handle that is signalled (Windows).
using NoticeHandle = std::intptr_t;

// What the notices taken at once said: look at the watched files (they may have changed), and
// whether a watch went with its folder (removed, renamed, or given up), so that only watching
// anew brings further notices.
struct Noticed {
    bool look = false;
    bool lost = false;
};

// Notices from the system that watched files may have changed: inotify on Linux, change
// notifications on Windows. A file is watched through its folder (the file written, made,
// removed or renamed there), and the folder through its parent (the folder made, removed or
// renamed), so that a file replaced by a rename and a folder replaced, removed or renamed
// away and back bring a notice too. A notice only says "look": it may concern nothing.
class ChangeNotices {
public:
    ChangeNotices() = default;
    ChangeNotices(const ChangeNotices&) = delete;
    ChangeNotices& operator=(const ChangeNotices&) = delete;
    virtual ~ChangeNotices() = default;

    // Watches files (full paths) in place of what was watched. True when notices cover every
    // change to them; false where a folder could not be watched (it is missing) or lies on a
    // network file system, where other computers' changes bring none.
    virtual bool Watch(const std::vector<std::u16string>& files) = 0;
    // What to wait on; it may change with Watch.
    virtual std::vector<NoticeHandle> Handles() const = 0;
    // Takes the notices that wait, without blocking; the handles are quiet afterwards.
    virtual Noticed Take() = 0;
};

// The system's change notices.
std::unique_ptr<ChangeNotices> SystemChangeNotices();

// The file that path stands for: the end of its links, or path itself when it is no link or
// leads nowhere.
std::u16string LinkedFile(const std::u16string& path);

}  // namespace brennik::platform
