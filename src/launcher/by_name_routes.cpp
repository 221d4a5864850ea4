// The browser and the script shell take the same road: create the object by name, call one
// member with the path, show the browser, let the object go.
#include <optional>
#include <vector>

#include "launcher/launch_failure.h"
#include "launcher/routes.h"
#include "platform/component_ids.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;
using platform::OpenStep;

struct ByNameObject {
    std::u16string_view progId;
    std::u16string_view member;
    OpenStep create;
    OpenStep call;
    // The step that makes it visible, once the call has started; none: nothing to show.
    std::optional<OpenStep> visible;
};

constexpr ByNameObject kBrowser{platform::kBrowserProgId, u"Navigate", OpenStep::BrowserCreate,
                                OpenStep::BrowserNavigate, OpenStep::BrowserVisible};
constexpr ByNameObject kShell{platform::kShellProgId, u"Run", OpenStep::ShellCreate,
                              OpenStep::ShellRun, std::nullopt};

Status CallWithPath(platform::AutomationClient& client, const std::u16string& path,
                    const ByNameObject& target, const std::vector<platform::Value>& arguments) {
    ObjectHold object(client);
    if (Status created = HoldCreated(
            object, client.CreateByProgId(std::u16string(target.progId), u""), path, target.create);
        !created) {
        return created;
    }
    const auto called =
        client.CallMethod(object.get(), std::u16string(target.member), arguments, kDefaultLocale);
    if (!called) {
        return StepFailed(path, target.call, called.status());
    }
    if (target.visible) {
        const Status shown = client.PutProperty(object.get(), u"Visible", true, kDefaultLocale);
        object.Release();
        if (!shown) {
            return StepFailed(path, *target.visible, shown);
        }
    }
    return Status::Ok();
}

}  // namespace

Status OpenWebPage(platform::AutomationClient& client, const std::u16string& path) {
    return CallWithPath(client, path, kBrowser, {path});
}

// "Run" waits until what it started has ended. A failure is reported like that of any
// other route instead of passing for a success.
Status OpenWithShell(platform::AutomationClient& client, const std::u16string& path) {
    return CallWithPath(client, path, kShell, {path, std::int32_t{platform::kShowNormal}, true});
}

}  // namespace brennik
