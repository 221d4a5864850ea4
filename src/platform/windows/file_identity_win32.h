#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/file_check.h"

namespace brennik::platform {

// What the open handle's file is now; nothing, with GetLastError() set, on failure.
std::optional<FileIdentity> IdentityOfHandle(HANDLE file);

// The identity of the file at name, links followed, in identity (nothing when no file has
// the name): ERROR_SUCCESS, or the system's code.
DWORD IdentityOfName(const std::wstring& name, std::optional<FileIdentity>& identity);

}  // namespace brennik::platform
