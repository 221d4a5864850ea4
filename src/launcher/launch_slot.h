#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/launch_host.h"
#include "platform/automation.h"
#include "store/module1.h"

namespace brennik {

enum class Route { Spreadsheet, Document, Program, WebPage, Text, Fallback };

// The lower-cased text after the last "." of path (the whole path when it has none).
std::u16string ExtensionOf(std::u16string_view path);

// The route for a lower-cased extension.
Route RouteFor(std::u16string_view extension);

// Opens the target of slot index (SlotPath(index)) along the route its extension
// chooses, then ends the program unless the stay-open box is ticked. A route that
// fails, and a slot without a path, are reported through host and the program stays
// open.
void LaunchSlot(const Module1& table, std::int16_t index, platform::AutomationClient& client,
                LaunchHost& host);

}  // namespace brennik
