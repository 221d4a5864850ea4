#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik {

// The first character of text that code page 932 has no code for (one or two UTF-16
// units), or nothing when the settings file can hold every character.
std::optional<std::u16string> UnstorableCharacter(std::u16string_view text);

}  // namespace brennik
