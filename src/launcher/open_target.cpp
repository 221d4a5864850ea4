#include "launcher/routes.h"

namespace brennik {

Status OpenTarget(Route route, platform::AutomationClient& client, const std::u16string& path,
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

}  // namespace brennik
