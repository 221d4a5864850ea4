#include "launcher/routes.h"

namespace brennik {

namespace {

Status RunRoute(Route route, platform::AutomationClient& client, const std::u16string& path,
                ObjectHold& kept) {
    switch (route) {
        case Route::Spreadsheet:
            return OpenSpreadsheet(client, path, kept);
        case Route::Document:
            return OpenDocument(client, path);
        case Route::Program:
            return StartProgram(client, path);
        case Route::WebPage:
            return OpenWebPage(client, path);
        case Route::Text:
            return OpenText(client, path);
        case Route::Fallback:
            break;
    }
    return OpenWithShell(client, path);
}

// The routes whose component only opens a file the system can also open by its type.
bool OpensByType(Route route) {
    return route == Route::Spreadsheet || route == Route::Document || route == Route::WebPage;
}

}  // namespace

// Without Excel, Word or the browser the file still opens: with the program the system
// associates with its type. A component that is there and fails is reported as it is.
Status OpenTarget(Route route, platform::AutomationClient& client, const std::u16string& path,
                  ObjectHold& kept) {
    Status opened = RunRoute(route, client, path, kept);
    if (opened.kind() == ErrorKind::NotInstalled && OpensByType(route)) {
        return OpenAssociated(client, path);
    }
    return opened;
}

}  // namespace brennik
