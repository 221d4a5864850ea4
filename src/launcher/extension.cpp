#include <array>
#include <string_view>

#include "launcher/launch_slot.h"
#include "platform/text/ascii_text.h"

namespace brennik {

namespace {

struct RouteEntry {
    std::u16string_view extension;
    Route route;
};

// In the order they are tried; the first match wins.
constexpr std::array<RouteEntry, 7> kRouteTable{{
    {u"xls", Route::Spreadsheet},
    {u"doc", Route::Document},
    {u"exe", Route::Program},
    {u"htm", Route::WebPage},
    {u"html", Route::WebPage},
    {u"aspx", Route::WebPage},
    {u"txt", Route::Text},
}};

}  // namespace

std::u16string ExtensionOf(std::u16string_view path) {
    const std::size_t dot = path.rfind(u'.');
    // Only ASCII letters are lowered. The route literals are plain ASCII, and no other
    // character lowers to one of their letters (the two that lower to ASCII at all, U+0130
    // and U+212A, become "i" and "k"), so lowering more could never change a route.
    return platform::LowerAscii(dot == std::u16string_view::npos ? path : path.substr(dot + 1));
}

Route RouteFor(std::u16string_view extension) {
    for (const RouteEntry& entry : kRouteTable) {
        if (entry.extension == extension) {
            return entry.route;
        }
    }
    return Route::Fallback;
}

}  // namespace brennik
