// Reads what the panel's window shows, from inside Wine, for the end-to-end tests: the text of
// each control of the window captioned "Brennik" (found by its place in the client area, as the
// layout puts it at 96 DPI) and of every message box it owns. Usage: e2e_window_text OUT-FILE
// Writes UTF-8 lines to OUT-FILE:
//   slot I: CAPTION        for slot buttons 0 to 39
//   mode: CAPTION          Command2
//   close: CAPTION         Command3
//   stay open: 0|1         Check1's state ("?" when the window does not answer)
//   answers: 0|1           whether the window's thread answers a message within a second
//                          (a window that does not is what Windows calls hung)
//   message: TEXT          the text of each message box (line breaks written as "\n")
//   buttons: A|B           its push buttons' labels, left to right
//   default: LABEL         the label of its default button
// Ends with 1 when there is no panel window.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "window_texts.h"

namespace {

using e2e::ClassOf;
using e2e::TextOf;
using e2e::Utf8;

constexpr int kClientWidth = 505;
constexpr int kClientHeight = 296;

struct Found {
    HWND panel = nullptr;
    std::vector<HWND> boxes;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM found_address) {
    auto& found = *reinterpret_cast<Found*>(found_address);
    if (!IsWindowVisible(window) || TextOf(window) != L"Brennik") {
        return TRUE;
    }
    RECT client = {};
    GetClientRect(window, &client);
    if (ClassOf(window) == L"#32770") {
        found.boxes.push_back(window);
    } else if (client.right == kClientWidth && client.bottom == kClientHeight) {
        found.panel = window;
    }
    return TRUE;
}

// The child of the panel whose top-left corner lies at (x, y) of the client area.
HWND ChildAt(HWND panel, int x, int y) {
    for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect = {};
        GetWindowRect(child, &rect);
        POINT corner = {rect.left, rect.top};
        ScreenToClient(panel, &corner);
        if (corner.x == x && corner.y == y) {
            return child;
        }
    }
    return nullptr;
}

std::wstring TextAt(HWND panel, int x, int y) {
    HWND child = ChildAt(panel, x, y);
    return child != nullptr ? TextOf(child) : L"<missing>";
}

std::wstring OneLine(std::wstring text) {
    std::wstring line;
    for (wchar_t c : text) {
        if (c == L'\n') {
            line += L"\\n";
        } else if (c != L'\r') {
            line += c;
        }
    }
    return line;
}

// A message box shows its text in the static control with the identifier 0xFFFF; a task dialog
// (the panel's questions) in the child with the longest text.
std::wstring MessageOf(HWND box) {
    if (HWND text = GetDlgItem(box, 0xFFFF); text != nullptr) {
        return TextOf(text);
    }
    std::wstring longest;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (std::wstring text = TextOf(child); text.size() > longest.size()) {
            longest = text;
        }
    }
    return longest.empty() ? L"<no text>" : longest;
}

// The labels of the box's visible push buttons, left to right, separated by "|".
std::wstring ButtonsOf(HWND box) {
    std::vector<std::pair<LONG, std::wstring>> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
            RECT rect = {};
            GetWindowRect(child, &rect);
            buttons.emplace_back(rect.left, TextOf(child));
        }
    }
    std::sort(buttons.begin(), buttons.end());
    std::wstring labels;
    for (const auto& [left, label] : buttons) {
        labels += (labels.empty() ? L"" : L"|") + label;
    }
    return labels;
}

std::wstring Describe(const Found& found) {
    std::wstring out;
    for (int i = 0; i < 40; ++i) {
        out += L"slot " + std::to_wstring(i) + L": " +
               TextAt(found.panel, 16 + 96 * (i / 8), 8 + 32 * (i % 8)) + L"\n";
    }
    out += L"mode: " + TextAt(found.panel, 304, 264) + L"\n";
    out += L"close: " + TextAt(found.panel, 400, 264) + L"\n";
    HWND check = ChildAt(found.panel, 280, 264);
    DWORD_PTR checked = 0;
    const bool answered =
        SendMessageTimeoutW(found.panel, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &checked) != 0;
    std::wstring state = L"<missing>";
    if (check != nullptr) {
        state = answered && SendMessageTimeoutW(check, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 1000,
                                                &checked) != 0
                    ? std::to_wstring(checked)
                    : L"?";
    }
    out += L"stay open: " + state + L"\n";
    out += L"answers: " + std::to_wstring(answered ? 1 : 0) + L"\n";
    for (HWND box : found.boxes) {
        out += L"message: " + OneLine(MessageOf(box)) + L"\n";
        out += L"buttons: " + ButtonsOf(box) + L"\n";
        const LRESULT byDefault = SendMessageW(box, DM_GETDEFID, 0, 0);
        out += L"default: " +
               (HIWORD(byDefault) == DC_HASDEFID ? TextOf(GetDlgItem(box, LOWORD(byDefault)))
                                                 : L"<none>") +
               L"\n";
    }
    return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: e2e_window_text OUT-FILE\n", stderr);
        return 2;
    }
    Found found;
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&found));
    if (found.panel == nullptr) {
        return 1;
    }
    const std::string bytes = Utf8(Describe(found));
    FILE* out = _wfopen(argv[1], L"wb");
    if (out == nullptr) {
        return 1;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return 0;
}
