#pragma once

#include <filesystem>

namespace brennik::platform {

// Whether folder lies in one of the system's trees of installed programs (/usr, /bin, /opt
// ...) or below buildPrefix, the prefix the program was built for (empty: none), both
// resolved through links and "..". IsSystemFolder asks it with the build's own prefix.
bool InSystemTrees(const std::filesystem::path& folder, const std::filesystem::path& buildPrefix);

}  // namespace brennik::platform
