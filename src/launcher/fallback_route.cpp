#include "launcher/launch_failure.h"
#include "launcher/routes.h"
#include "platform/component_ids.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;
using platform::kShellProgId;
using platform::OpenStep;

}  // namespace

// "Run" waits until what it started has ended. A failure is reported like that of any
// other route instead of passing for a success.
Status OpenWithShell(platform::AutomationClient& client, const std::u16string& path) {
    ObjectHold shell(client);
    if (Status created = HoldCreated(shell, client.CreateByProgId(kShellProgId, u""), path,
                                     OpenStep::ShellCreate);
        !created) {
        return created;
    }
    const std::vector<platform::Value> arguments{path, std::int32_t{platform::kShowNormal}, true};
    const auto ran = client.CallMethod(shell.get(), u"Run", arguments, kDefaultLocale);
    shell.Release();
    if (!ran) {
        return StepFailed(path, OpenStep::ShellRun, ran.status());
    }
    return Status::Ok();
}

}  // namespace brennik
