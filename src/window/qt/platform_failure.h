#pragma once

namespace brennik {

// While it lives (around the making of the QApplication), a display that is named but
// cannot be used, so that Qt starts no platform at all, is told in Japanese and the program
// ends with status 1, instead of Qt's English and an abort. Qt's notes on the platforms it
// tried are kept back meanwhile; a platform that starts after another failed (Wayland, then
// X11) starts as usual.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
    ~PlatformFailureGuard();
};

// Whether Qt's Wayland platform plugin is installed where Qt looks for its plugins.
bool WaylandPluginInstalled();

}  // namespace brennik
