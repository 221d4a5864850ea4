/*
 * Repeats an attempt on the calling thread until it succeeds or the time is used up, measured on
 * the steady clock so that changes to the system time do not matter.
 */
#include "platform/retry.h"

#include <algorithm>
#include <thread>

namespace brennik::platform {

bool RetryFor(std::chrono::milliseconds wait, std::chrono::milliseconds pause,
              const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (attempt()) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        // The last pause is cut to the time left, so one more attempt follows it: with quick
        // attempts, a wait of 100 ms and a pause of 30 ms sleep about 30, 30, 30 and 10 ms.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    }
}

}  // namespace brennik::platform
