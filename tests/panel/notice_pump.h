#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "panel/form1_behaviour.h"
#include "panel/watch_timer.h"
#include "platform/change_notices.h"

namespace brennik::test {

// Waits until one of handles is ready (readable, signalled) or wait has passed; true when
// one is. One file per system.
bool WaitForNotice(const std::vector<platform::NoticeHandle>& handles,
                   std::chrono::milliseconds wait);

// The panel's watch driven as a window's event loop drives it, with the system's notices:
// the pump waits on the behaviour's handles and runs its timer.
class NoticePump final : public panel::WatchTimer {
public:
    explicit NoticePump(panel::Form1Behaviour& behaviour) : behaviour_(behaviour) {}

    void StartWatchTimer(std::chrono::milliseconds after) override;
    void StopWatchTimer() override;

    // Runs until done() holds or limit has passed; tells whether done() held.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
    // Runs for a while, as the event loop runs while another program takes its time.
    void RunFor(std::chrono::milliseconds span);

private:
    using Clock = std::chrono::steady_clock;

    void RunOnce(Clock::time_point until);

    panel::Form1Behaviour& behaviour_;
    std::optional<Clock::time_point> due_;
};

}  // namespace brennik::test
