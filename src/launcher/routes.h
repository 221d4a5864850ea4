#pragma once

#include <string>

#include "launcher/launch_slot.h"
#include "launcher/object_hold.h"
#include "platform/automation.h"
#include "platform/status.h"

namespace brennik {

// Each route hands path to its component and returns how that went. A route that
// fails has released every reference it took and put the busy settings back.

// Excel: its application stays in application until the caller lets it go.
Status OpenSpreadsheet(platform::AutomationClient& client, const std::u16string& path,
                       ObjectHold& application);
Status OpenDocument(platform::AutomationClient& client, const std::u16string& path);
Status OpenWebPage(platform::AutomationClient& client, const std::u16string& path);
Status StartProgram(platform::AutomationClient& client, const std::u16string& path);
Status OpenText(platform::AutomationClient& client, const std::u16string& path);
Status OpenWithShell(platform::AutomationClient& client, const std::u16string& path);
// Opens path with the program the system associates with its type.
Status OpenAssociated(platform::AutomationClient& client, const std::u16string& path);

// Runs the route given; kept receives a reference that must live until LaunchSlot returns.
Status OpenTarget(Route route, platform::AutomationClient& client, const std::u16string& path,
                  ObjectHold& kept);

}  // namespace brennik
