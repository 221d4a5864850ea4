#include "component_ids.h"
#include "launch_failure.h"
#include "routes.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;
using platform::kShellProgId;

}  // namespace

// "Run" waits until what it started has ended. A failure is reported like that of any
// other route instead of passing for a success. Its step is named by what it does, as
// it reads right both for the shell object and for the desktop's opener that stands in
// for it.
Status OpenWithShell(platform::AutomationClient& client, const std::u16string& path) {
    ObjectHold shell(client);
    if (Status created = HoldCreated(shell, client.CreateByProgId(kShellProgId, u""), path,
                                     u"WScript.Shell の作成");
        !created) {
        return created;
    }
    const std::vector<platform::Value> arguments{path, std::int32_t{platform::kShowNormal}, true};
    const auto ran = client.CallMethod(shell.get(), u"Run", arguments, kDefaultLocale);
    shell.Release();
    if (!ran) {
        return StepFailed(path, u"関連付けられたプログラムで開く操作", ran.status());
    }
    return Status::Ok();
}

}  // namespace brennik
