#pragma once

#include <optional>
#include <string>

namespace brennik::platform {

// The final path of the file a link (a reparse point) leads to, without the "\\?\" the
// system puts first (kept for a path on a network share, "\\?\UNC\...", which needs it);
// nothing when it leads nowhere, with GetLastError() set.
std::optional<std::wstring> FinalPath(const std::wstring& link);

// The file a name stands for: the end of its link, or the name itself when it is no link
// or leads nowhere yet.
std::wstring ResolvedName(const std::wstring& name);

}  // namespace brennik::platform
