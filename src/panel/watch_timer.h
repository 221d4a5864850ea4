#pragma once

#include <chrono>

namespace brennik::panel {

// The window's one timer for following the settings file: each start replaces the one before;
// when it runs out, the window calls Form1Behaviour::SettingsWatchTimeCame once.
class WatchTimer {
public:
    WatchTimer() = default;
    WatchTimer(const WatchTimer&) = delete;
    WatchTimer& operator=(const WatchTimer&) = delete;
    virtual ~WatchTimer() = default;

    virtual void StartWatchTimer(std::chrono::milliseconds after) = 0;
    virtual void StopWatchTimer() = 0;
};

}  // namespace brennik::panel
