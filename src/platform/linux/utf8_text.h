#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik::platform {

// text in UTF-8 as the system takes paths and arguments; nothing when text holds a
// lone surrogate or a NUL, which no argument can carry.
// Unlike NativePath, which turns the lone surrogates U+DC80..U+DCFF back into the raw
// bytes of a file name that was not UTF-8 (so that a name read from the system reaches
// the same file again), this refuses them: the texts it serves are targets read from the
// settings file, where such a character never stands for a byte of a real name, so no
// program is started with a guessed argument.
std::optional<std::string> Utf8ForSystem(std::u16string_view text);

}  // namespace brennik::platform
