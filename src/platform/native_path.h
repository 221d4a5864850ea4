#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brennik::platform {

// A path in memory (UTF-16) as the operating system takes it.
std::filesystem::path NativePath(std::u16string_view path);

// A path the operating system gave, as a text in memory. Where the system's form is
// bytes (Linux), a byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC00 + byte, and NativePath turns it back into the same byte, so such a path
// still reaches the same file.
std::u16string TextFromNativePath(const std::filesystem::path& path);

}  // namespace brennik::platform
