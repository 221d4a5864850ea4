// Reads what a dialog of another program shows, from inside Wine, for the end-to-end tests:
// the visible controls of every visible top-level window captioned TITLE, in their order.
// Usage: e2e_dialog_text TITLE OUT-FILE
// Writes UTF-8 lines to OUT-FILE, one a control:
//   text: TEXT             a static text
//   button: TEXT           a push button
//   check box: 0|1 TEXT    a check box, with its state
// Ends with 1 when no such window shows.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "window_texts.h"

namespace {

using e2e::ClassOf;
using e2e::TextOf;
using e2e::Utf8;

struct Search {
    std::wstring title;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM search_address) {
    auto& search = *reinterpret_cast<Search*>(search_address);
    if (IsWindowVisible(window) && TextOf(window) == search.title) {
        search.found.push_back(window);
    }
    return TRUE;
}

// One line for a control; none for one that is hidden or of another kind.
std::wstring Line(HWND control) {
    if (!IsWindowVisible(control)) {
        return {};
    }
    const std::wstring kind = ClassOf(control);
    if (kind == L"Static") {
        return L"text: " + TextOf(control) + L"\n";
    }
    if (kind != L"Button") {
        return {};
    }
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    if (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX) {
        const LRESULT checked = SendMessageW(control, BM_GETCHECK, 0, 0);
        return L"check box: " + std::to_wstring(checked) + L" " + TextOf(control) + L"\n";
    }
    return L"button: " + TextOf(control) + L"\n";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: e2e_dialog_text TITLE OUT-FILE\n", stderr);
        return 2;
    }
    Search search{argv[1], {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    std::wstring out;
    for (HWND dialog : search.found) {
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            out += Line(child);
        }
    }
    FILE* file = _wfopen(argv[2], L"wb");
    if (file == nullptr) {
        return 2;
    }
    const std::string bytes = Utf8(out);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return search.found.empty() ? 1 : 0;
}
