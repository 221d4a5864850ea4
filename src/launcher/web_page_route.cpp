/*
 * Shows a page in a browser driven through automation: create it, navigate to the path, then make
 * it visible. Unlike the spreadsheet route, it keeps no reference for the caller once it returns.
 */
#include "launcher/launch_failure.h"
#include "launcher/routes.h"
#include "platform/component_ids.h"

namespace brennik {

namespace {

using platform::kBrowserProgId;
using platform::kDefaultLocale;
using platform::OpenStep;

}  // namespace

Status OpenWebPage(platform::AutomationClient& client, const std::u16string& path) {
    ObjectHold browser(client);
    if (Status created = HoldCreated(browser, client.CreateByProgId(kBrowserProgId, u""), path,
                                     OpenStep::BrowserCreate);
        !created) {
        return created;
    }
    const auto navigated = client.CallMethod(browser.get(), u"Navigate", {path}, kDefaultLocale);
    if (!navigated) {
        return StepFailed(path, OpenStep::BrowserNavigate, navigated.status());
    }
    // The browser shows itself only once the navigation has started.
    const Status shown = client.PutProperty(browser.get(), u"Visible", true, kDefaultLocale);
    // Let go before the result is looked at, so success and a failed show take the same way out;
    // shown already holds the outcome.
    browser.Release();
    if (!shown) {
        return StepFailed(path, OpenStep::BrowserVisible, shown);
    }
    return Status::Ok();
}

}  // namespace brennik
