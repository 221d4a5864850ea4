#include "launcher/launch_slot.h"

#include "launcher/launch_failure.h"
#include "launcher/object_hold.h"
#include "launcher/routes.h"

namespace brennik {

void LaunchSlot(const Module1& table, std::int16_t index, platform::AutomationClient& client,
                LaunchHost& host) {
    // The caller keeps index within 0..39.
    const std::u16string& path = table.SlotPath[static_cast<std::size_t>(index)];
    // A caption without a path (a record another program wrote so) opens nothing.
    if (path.empty()) {
        host.ReportFailure(NothingRegistered().message());
        return;
    }
    // Excel's application stays referenced until LaunchSlot returns.
    ObjectHold kept(client);
    const Status opened = OpenTarget(RouteFor(ExtensionOf(path)), client, path, kept);
    if (!opened) {
        // Nothing was handed over: the program stays, whatever the box says.
        host.ReportFailure(opened.message());
        return;
    }
    if (host.StayOpenValue() == 0) {
        host.EndProgram();
    }
}

}  // namespace brennik
