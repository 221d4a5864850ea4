#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik::platform {

// text in UTF-8 as the system takes paths and arguments; nothing when text holds a
// lone surrogate or a NUL, which no argument can carry.
std::optional<std::string> Utf8ForSystem(std::u16string_view text);

}  // namespace brennik::platform
