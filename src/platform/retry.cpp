#include "platform/retry.h"

#include <algorithm>
#include <thread>

namespace brennik::platform {

bool RetryFor(std::chrono::milliseconds wait, std::chrono::milliseconds pause,
              const std::function<bool()>& attempt) {
    return RetryFor(wait, std::span(&pause, 1), attempt);
}

std::chrono::milliseconds PauseAfter(std::span<const std::chrono::milliseconds> schedule,
                                     int tries) {
    if (schedule.empty()) {
        return std::chrono::milliseconds(0);
    }
    const std::size_t last = schedule.size() - 1;
    return schedule[std::min(static_cast<std::size_t>(std::max(tries, 1) - 1), last)];
}

bool RetryFor(std::chrono::milliseconds wait, std::span<const std::chrono::milliseconds> schedule,
              const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (int tries = 1;; ++tries) {
        if (attempt()) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            PauseAfter(schedule, tries), deadline - now));
    }
}

}  // namespace brennik::platform
