/*
 * Opens a spreadsheet by driving Excel through automation. OpenSpreadsheet wraps OpenInExcel in
 * the client's busy settings, and OpenInExcel creates the application, fetches its workbooks,
 * opens the path and then shows the window. Each step needs the one before it, and the first
 * failure ends the chain with a status naming that step.
 */
#include "launcher/launch_failure.h"
#include "launcher/routes.h"
#include "platform/component_ids.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;
using platform::kEnglishUnitedStates;
using platform::kExcelApplicationIid;
using platform::kExcelClassId;
using platform::OpenStep;

constexpr std::int32_t kLongBusyTimeout = 600000;
constexpr std::int32_t kShortBusyTimeout = 5000;

// Creates Excel into application, opens path as a workbook and makes Excel visible.
Status OpenInExcel(platform::AutomationClient& client, const std::u16string& path,
                   ObjectHold& application) {
    // The new application goes straight into the caller's hold, so a failure in a later step
    // leaves it there for OpenSpreadsheet to release.
    if (Status created =
            HoldCreated(application, client.CreateByClassId(kExcelClassId, kExcelApplicationIid),
                        path, OpenStep::ExcelCreate);
        !created) {
        return created;
    }
    ObjectHold collection(client);
    if (Status taken = HoldReturned(
            collection, client.GetProperty(application.get(), u"Workbooks", kDefaultLocale), path,
            OpenStep::ExcelWorkbooks);
        !taken) {
        return taken;
    }

    const auto opened = client.CallMethod(collection.get(), u"Open", {path}, kEnglishUnitedStates);
    if (!opened) {
        return StepFailed(path, OpenStep::ExcelOpen, opened.status());
    }
    // The workbook is not used: it and the collection go at once.
    ObjectHold workbook(client);
    workbook.HoldIfObject(opened.value());
    workbook.Release();
    collection.Release();

    // Shown last, so a path that fails to open returns before Excel is made visible.
    const Status shown =
        client.PutProperty(application.get(), u"Visible", true, kEnglishUnitedStates);
    if (!shown) {
        return StepFailed(path, OpenStep::ExcelVisible, shown);
    }
    return Status::Ok();
}

}  // namespace

Status OpenSpreadsheet(platform::AutomationClient& client, const std::u16string& path,
                       ObjectHold& application) {
    // Both settings are in force before Excel is created.
    client.SetBusyErrorSwitch(true);
    client.SetBusyTimeout(kLongBusyTimeout);
    Status opened = OpenInExcel(client, path, application);
    // Reached on failure as well, because OpenInExcel reports through its status. The timeout
    // becomes this fixed value, not one read back from the client beforehand.
    client.SetBusyTimeout(kShortBusyTimeout);
    client.SetBusyErrorSwitch(false);
    if (!opened) {
        // On success the hold stays filled for the caller.
        application.Release();
    }
    return opened;
}

}  // namespace brennik
