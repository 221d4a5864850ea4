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
    const Route route = RouteFor(ExtensionOf(path));
    // A target that is not there is told before anything starts, whatever the route: no
    // component offers to create it or shows a box of its own about it.
    const bool searched = route == Route::Program || route == Route::Fallback;
    if (Status there = client.LookForTarget(
            path, searched ? platform::TargetUse::Searched : platform::TargetUse::File);
        !there) {
        return there;
    }
    // Excel's application stays referenced until LaunchSlot returns.
    ObjectHold kept(client);
    return OpenTarget(route, client, path, kept);
}

}  // namespace brennik
