#pragma once

#include <xcb/xcb.h>

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/launch_announcer.h"

namespace brennik {

// Tells an X11 desktop of each program the panel starts (startup notification): an id of its
// own for each start, with the time of the user's last click or key in the panel, announced
// to the desktop with a "new:" message and handed to the program in DESKTOP_STARTUP_ID, so
// that the program's window may take the focus and the desktop shows it starting; "remove:"
// withdraws it. On other platforms (Wayland, offscreen) it announces nothing: Qt 6.4 offers
// no public way to ask a Wayland compositor for an activation token for another program.
class X11LaunchAnnouncer final : public QObject, public platform::LaunchAnnouncer {
public:
    // Created after the application: it watches the application's input for the user's time.
    X11LaunchAnnouncer();
    ~X11LaunchAnnouncer() override;

    platform::LaunchAnnouncement Announce(const std::string& program,
                                          const std::string& target) override;
    void Withdraw(const platform::LaunchAnnouncement& announcement) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Send(const std::string& message);
    // The atoms of the messages, asked for at the start and waited for at the first message,
    // so that neither the start nor a click waits for the X server's answer.
    void TakeAtoms();

    xcb_connection_t* connection_ = nullptr;
    xcb_intern_atom_cookie_t beginCookie_{};
    xcb_intern_atom_cookie_t moreCookie_{};
    std::optional<std::pair<xcb_atom_t, xcb_atom_t>> atoms_;  // _BEGIN, and the rest
    std::optional<std::uint32_t> userTime_;  // X server time of the last click or key
    unsigned sequence_ = 0;
};

}  // namespace brennik
