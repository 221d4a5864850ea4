#pragma once

#include <chrono>
#include <functional>

namespace brennik::platform {

// Calls attempt until it says it is done, pausing between calls, as long as wait allows
// (at least once): whether it was done. For what another process holds for a moment: a
// lock, a file open elsewhere.
bool RetryFor(std::chrono::milliseconds wait, std::chrono::milliseconds pause,
              const std::function<bool()>& attempt);

}  // namespace brennik::platform
