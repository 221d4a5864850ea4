#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "panel/command_line.h"

namespace brennik {

// What the environment says of the display (empty: the variable is unset).
struct DisplayEnvironment {
    std::u16string display;         // DISPLAY, the X server
    std::u16string waylandDisplay;  // WAYLAND_DISPLAY, the Wayland compositor
    std::u16string platform;        // QT_QPA_PLATFORM, Qt's platform plugin
};

// Whether a run that the command line lets start has no display to go to, and if so
// whether only X11 was asked for. A platform other than X11 (offscreen, Wayland, VNC ...)
// and a display named by -display are Qt's business.
std::optional<bool> MissingDisplay(const panel::CommandLineAnswer& answer,
                                   const DisplayEnvironment& environment);

// What program tells when there is no display, naming the variables it looked at.
std::u16string NoDisplayText(std::u16string_view program, bool onlyX11Asked);

// What program tells when the display the environment names cannot be used (Qt started no
// platform): DISPLAY's X server not there or refusing the connection, WAYLAND_DISPLAY's
// compositor not there, Qt's Wayland plugin not installed, or the platform asked for.
std::u16string UnusableDisplayText(std::u16string_view program,
                                   const DisplayEnvironment& environment,
                                   bool waylandPluginInstalled);

}  // namespace brennik
