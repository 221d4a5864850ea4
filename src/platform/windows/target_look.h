#pragma once

#include <string>
#include <string_view>

#include "platform/automation.h"
#include "platform/status.h"

namespace brennik::platform {

// Whether path names a file or folder on a drive ("C:\\...") or a share ("\\\\server\\...").
// Other texts (addresses, bare program names, relative paths) are for the system to find.
bool NamesADriveOrShare(std::u16string_view path);

// Whether text is an address ("https://...", "mailto:..."): a scheme before a colon.
bool IsAddress(std::u16string_view text);

// AutomationClient::LookForTarget on Windows. A path on a drive or a share is looked at part
// by part: the drive, the share, then the file or folder; the look gives up after about a
// second (a server that does not answer), leaving the route to meet it. A bare name or a
// relative path that a route hands on to be searched for is looked for as the system's search
// and the registered program paths find programs. Addresses always go to the route.
Status LookForWindowsTarget(const std::u16string& path, TargetUse use);

}  // namespace brennik::platform
