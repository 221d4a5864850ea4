#pragma once

#include <filesystem>
#include <string_view>

namespace brennik {

// A path in memory (UTF-16) as the operating system takes it.
std::filesystem::path NativePath(std::u16string_view path);

}  // namespace brennik
