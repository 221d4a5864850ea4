#pragma once

#include <string>
#include <string_view>

#include "platform/automation.h"
#include "platform/status.h"

namespace brennik {

enum class Route { Spreadsheet, Document, Program, WebPage, Text, Fallback };

// The lower-cased text after the last "." of path (the whole path when it has none).
std::u16string ExtensionOf(std::u16string_view path);

// The route for a lower-cased extension.
Route RouteFor(std::u16string_view extension);

// Opens path along the route its extension chooses and tells how that went: Ok once the
// target has been handed over, otherwise the failure with its message. An empty path opens
// nothing (ErrorKind::NoTarget); a target the client does not find there opens nothing either
// (ErrorKind::NotFound), before any route starts. Every reference taken is released before it returns.
Status LaunchSlot(const std::u16string& path, platform::AutomationClient& client);

}  // namespace brennik
