#pragma once

#include <xcb/xcb.h>

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/launch_announcer.h"
#include "window/qt/xcb_calls.h"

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
    // Finds the calls of libxcb and asks for the atoms of the messages, once.
    void Prepare();
    // The atoms' answers, waited for at the first message.
    void TakeAtoms();
    void Send(const std::string& message);

    xcb_connection_t* connection_ = nullptr;  // Qt's, on the xcb platform only
    bool prepared_ = false;
    std::unique_ptr<const XcbCalls> xcb_;
    xcb_intern_atom_cookie_t beginCookie_{};
    xcb_intern_atom_cookie_t moreCookie_{};
    std::optional<std::pair<xcb_atom_t, xcb_atom_t>> atoms_;  // _BEGIN, and the rest
    std::optional<std::uint32_t> userTime_;  // X server time of the last click or key
    unsigned sequence_ = 0;
};

}  // namespace brennik
