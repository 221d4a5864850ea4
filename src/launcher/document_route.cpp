#include "launcher/launch_failure.h"
#include "launcher/routes.h"
#include "platform/component_ids.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;
using platform::kWordApplicationIid;
using platform::kWordProgId;
using platform::OpenStep;

}  // namespace

Status OpenDocument(platform::AutomationClient& client, const std::u16string& path) {
    // Declared in this order so that an early return lets the application go first,
    // as the normal end does.
    ObjectHold document(client);
    ObjectHold application(client);
    if (Status created =
            HoldCreated(application, client.CreateByProgId(kWordProgId, kWordApplicationIid), path,
                        OpenStep::WordCreate);
        !created) {
        return created;
    }
    ObjectHold collection(client);
    if (Status taken = HoldReturned(
            collection, client.GetProperty(application.get(), u"Documents", kDefaultLocale), path,
            OpenStep::WordDocuments);
        !taken) {
        return taken;
    }
    const auto opened = client.CallMethod(collection.get(), u"Open", {path}, kDefaultLocale);
    collection.Release();
    if (!opened) {
        return StepFailed(path, OpenStep::WordOpen, opened.status());
    }
    document.HoldIfObject(opened.value());

    // Word shows itself only once the document is open.
    const Status shown = client.PutProperty(application.get(), u"Visible", true, kDefaultLocale);
    application.Release();
    document.Release();
    if (!shown) {
        return StepFailed(path, OpenStep::WordVisible, shown);
    }
    return Status::Ok();
}

}  // namespace brennik
