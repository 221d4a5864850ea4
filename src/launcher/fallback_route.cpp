#include "launch_failure.h"
#include "routes.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;

constexpr char16_t kShellProgId[] = u"WScript.Shell";

}  // namespace

// "Run" waits until what it started has ended. A failure is reported like that of any
// other route instead of passing for a success.
Status OpenWithShell(platform::AutomationClient& client, const std::u16string& path) {
    auto created = client.CreateByProgId(kShellProgId, u"");
    if (!created) {
        return StepFailed(path, u"WScript.Shell の作成", created.status());
    }
    ObjectHold shell(client);
    shell.Hold(created.value());

    const std::vector<platform::Value> arguments{path, std::int32_t{platform::kShowNormal}, true};
    const auto ran = client.CallMethod(shell.get(), u"Run", arguments, kDefaultLocale);
    shell.Release();
    if (!ran) {
        return StepFailed(path, u"WScript.Shell の Run の呼び出し", ran.status());
    }
    return Status::Ok();
}

}  // namespace brennik
