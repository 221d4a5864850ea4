#include "launcher/launch_slot.h"

#include "launcher/launch_failure.h"
#include "launcher/object_hold.h"
#include "launcher/routes.h"

namespace brennik {

Status LaunchSlot(const std::u16string& path, platform::AutomationClient& client) {
    // A caption without a path (a record another program wrote so) opens nothing.
    if (path.empty()) {
        return NothingRegistered();
    }
    // Excel's application stays referenced until LaunchSlot returns.
    ObjectHold kept(client);
    return OpenTarget(RouteFor(ExtensionOf(path)), client, path, kept);
}

}  // namespace brennik
