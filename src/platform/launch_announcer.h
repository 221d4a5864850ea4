#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/waiter.h"

namespace brennik::platform {

// An announced start: the environment entries ("NAME=value") the started process gets, and
// the id by which the announcement is withdrawn.
struct LaunchAnnouncement {
    std::vector<std::string> environment;
    std::string id;
};

// What the desktop is told of a program the panel starts (POSIX desktops), so that the
// program's window may take the focus and the desktop can show it starting: on X11 a startup
// notification whose id the program finds in DESKTOP_STARTUP_ID. The window supplies it, for
// it knows the display and the time of the click; without one nothing is announced.
class LaunchAnnouncer {
public:
    LaunchAnnouncer() = default;
    LaunchAnnouncer(const LaunchAnnouncer&) = delete;
    LaunchAnnouncer& operator=(const LaunchAnnouncer&) = delete;
    virtual ~LaunchAnnouncer() = default;

    // Announces the start of program (its file) to open target (the program itself when
    // it opens nothing).
    virtual LaunchAnnouncement Announce(const std::string& program, const std::string& target) = 0;
    // No window will come: the announced program did not start, ended unsuccessfully, or
    // was waited for until it ended.
    virtual void Withdraw(const LaunchAnnouncement& announcement) = 0;
};

// The desktop backend's client (Linux) that announces each program it starts through
// announcer, and waits through waiter.
std::unique_ptr<AutomationClient> CreateDesktopAutomationClient(Waiter& waiter,
                                                                LaunchAnnouncer& announcer);

}  // namespace brennik::platform
