// Excel and Word take the same road: create the application, open the path in its
// collection, make the application visible.
#include "launcher/launch_failure.h"
#include "launcher/routes.h"
#include "platform/component_ids.h"

namespace brennik {

namespace {

using platform::kDefaultLocale;
using platform::kEnglishUnitedStates;
using platform::Locale;
using platform::OpenStep;

constexpr std::int32_t kLongBusyTimeout = 600000;
constexpr std::int32_t kShortBusyTimeout = 5000;

// What differs between the two applications.
struct OfficeApplication {
    // Excel is created by its class identifier, Word by its programmatic identifier.
    bool byClassId;
    std::u16string_view id;
    std::u16string_view iid;
    std::u16string_view collection;
    // The locale of Open and Visible.
    Locale locale;
    // Whether the file Open returned is held until the caller lets it go (Word's document)
    // or released at once, before the collection (Excel's workbook).
    bool keepsOpened;
    OpenStep create;
    OpenStep collectionStep;
    OpenStep open;
    OpenStep visible;
};

constexpr OfficeApplication kExcel{
    true,
    platform::kExcelClassId,
    platform::kExcelApplicationIid,
    u"Workbooks",
    kEnglishUnitedStates,
    false,
    OpenStep::ExcelCreate,
    OpenStep::ExcelWorkbooks,
    OpenStep::ExcelOpen,
    OpenStep::ExcelVisible,
};

constexpr OfficeApplication kWord{
    false,
    platform::kWordProgId,
    platform::kWordApplicationIid,
    u"Documents",
    kDefaultLocale,
    true,
    OpenStep::WordCreate,
    OpenStep::WordDocuments,
    OpenStep::WordOpen,
    OpenStep::WordVisible,
};

Result<platform::ObjectRef> CreateApplication(platform::AutomationClient& client,
                                              const OfficeApplication& office) {
    const std::u16string id(office.id);
    const std::u16string iid(office.iid);
    return office.byClassId ? client.CreateByClassId(id, iid) : client.CreateByProgId(id, iid);
}

// Creates the application into application, opens path in its collection and makes the
// application visible; opened receives the opened file when the application keeps it.
Status OpenInOffice(platform::AutomationClient& client, const std::u16string& path,
                    const OfficeApplication& office, ObjectHold& application, ObjectHold& opened) {
    if (Status created =
            HoldCreated(application, CreateApplication(client, office), path, office.create);
        !created) {
        return created;
    }
    ObjectHold collection(client);
    if (Status taken =
            HoldReturned(collection,
                         client.GetProperty(application.get(), std::u16string(office.collection),
                                            kDefaultLocale),
                         path, office.collectionStep);
        !taken) {
        return taken;
    }
    const auto result = client.CallMethod(collection.get(), u"Open", {path}, office.locale);
    if (!result) {
        return StepFailed(path, office.open, result.status());
    }
    opened.HoldIfObject(result.value());
    if (!office.keepsOpened) {
        opened.Release();
    }
    collection.Release();

    // The application shows itself only once the file is open.
    const Status shown = client.PutProperty(application.get(), u"Visible", true, office.locale);
    if (!shown) {
        return StepFailed(path, office.visible, shown);
    }
    return Status::Ok();
}

}  // namespace

Status OpenSpreadsheet(platform::AutomationClient& client, const std::u16string& path,
                       ObjectHold& application) {
    // Both settings are in force before Excel is created.
    client.SetBusyErrorSwitch(true);
    client.SetBusyTimeout(kLongBusyTimeout);
    ObjectHold workbook(client);
    Status opened = OpenInOffice(client, path, kExcel, application, workbook);
    client.SetBusyTimeout(kShortBusyTimeout);
    client.SetBusyErrorSwitch(false);
    if (!opened) {
        application.Release();
    }
    return opened;
}

Status OpenDocument(platform::AutomationClient& client, const std::u16string& path) {
    ObjectHold document(client);
    ObjectHold application(client);
    const Status opened = OpenInOffice(client, path, kWord, application, document);
    // The application goes first, then the document.
    application.Release();
    document.Release();
    return opened;
}

}  // namespace brennik
