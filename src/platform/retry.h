#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <span>

namespace brennik::platform {

// Calls attempt until it says it is done, pausing between calls, as long as wait allows
// (at least once): whether it was done. For what another process holds for a moment: a
// lock, a file open elsewhere.
bool RetryFor(std::chrono::milliseconds wait, std::chrono::milliseconds pause,
              const std::function<bool()>& attempt);

// Pauses that grow: for what is held a moment only (a file system that closes a handle a
// little after close(), as smbnetfs does), a retry that comes soon, and later ones that do
// not hammer a name that stays busy.
inline constexpr std::array<std::chrono::milliseconds, 6> kBusyPauses{
    std::chrono::milliseconds(1),  std::chrono::milliseconds(2),  std::chrono::milliseconds(5),
    std::chrono::milliseconds(10), std::chrono::milliseconds(20), std::chrono::milliseconds(50)};

// The pause after the given number of tries (1 and up) under a schedule: its last pause
// repeats.
std::chrono::milliseconds PauseAfter(std::span<const std::chrono::milliseconds> schedule,
                                     int tries);

// RetryFor with the pauses of a schedule (PauseAfter).
bool RetryFor(std::chrono::milliseconds wait, std::span<const std::chrono::milliseconds> schedule,
              const std::function<bool()>& attempt);

}  // namespace brennik::platform
