#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/linux/process_spawn.h"
#include "platform/status.h"

namespace brennik::platform {

// How long routes that hand a file over wait for the opener's verdict.
inline constexpr std::chrono::milliseconds kVerdictTime{2000};

// Hands target (a path or an address) to the desktop's opener, xdg-open found on PATH,
// as its one argument. A non-zero exit within the wait is a failure; the result is 0.
Result<std::int32_t> OpenWithDesktop(ProcessStarter& starter, std::u16string_view target,
                                     SpawnWait wait);

// Starts program, an executable file, with argument if given (argv = program[, argument]).
// The result is its exit code when it ended within the wait, else 0.
Result<std::int32_t> StartExecutable(ProcessStarter& starter, std::u16string_view program,
                                     std::optional<std::u16string_view> argument, SpawnWait wait);

// Whether target names an executable regular file.
bool IsExecutableFile(std::u16string_view target);

}  // namespace brennik::platform
