#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brennik::platform {

// The texts of X11 startup notification: the id a launcher makes for a program it starts,
// the messages that announce and withdraw the start, and the 20-byte pieces in which client
// messages carry them.

// "launcher-pid-host-program-sequence_TIMEtime", unique on the display; the time of the
// user's click or key lets the started program's window take the focus. Without a time, no
// "_TIME" part. Bytes other than ASCII letters, digits and ".+-_" become "_" each.
std::string StartupId(std::string_view launcher, long pid, std::string_view host,
                      std::string_view program, unsigned sequence,
                      std::optional<std::uint32_t> time);

// A key and its value.
using StartupField = std::pair<std::string_view, std::string>;

// `kind: KEY="value" ...`, each value quoted, with "\" and the quotation mark escaped.
std::string StartupMessage(std::string_view kind, const std::vector<StartupField>& fields);

inline constexpr std::size_t kStartupChunkSize = 20;
using StartupChunk = std::array<char, kStartupChunkSize>;

// The message and its closing nul in pieces of 20 bytes, the last one padded with nuls.
std::vector<StartupChunk> StartupChunks(std::string_view message);

}  // namespace brennik::platform
