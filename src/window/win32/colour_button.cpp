/*
 * Draws an owner-drawn button from the outside in: face, bevel, caption, then focus rectangle. The
 * order matters, as each step paints over the one before. The helpers put back the device context
 * settings they change, since the context is lent by the caller.
 */
#include "window/win32/colour_button.h"

#include <string>

#include "window/win32/dpi.h"

namespace brennik::win32 {
namespace {

constexpr int kFocusInsetAt96 = 4;

std::wstring WindowText(HWND window) {
    // One more than the length, for the terminator that GetWindowTextW writes; the resize drops it
    // again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

// The stock DC brush takes its colour from the device context, so no brush has to be created and
// deleted for each painting.
void FillFace(HDC dc, const RECT& area, COLORREF face) {
    const COLORREF previous = SetDCBrushColor(dc, face);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, previous);
}

void DrawCaption(HDC dc, HWND button, RECT area) {
    const std::wstring caption = WindowText(button);
    if (caption.empty()) {
        return;
    }
    // Null means the control uses the system font; the context then keeps the font it has.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
    const HGDIOBJ previousFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // A caption is a file's name: an "&" in it is shown, not taken as a mnemonic.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
    if (previousFont != nullptr) {
        SelectObject(dc, previousFont);
    }
}

}  // namespace

void PaintColourButton(const DRAWITEMSTRUCT& item, COLORREF face, int dpi) {
    const HDC dc = item.hDC;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    RECT area = item.rcItem;
    FillFace(dc, area, face);
    // BF_ADJUST shrinks area to the inside of the bevel, where the caption is centred.
    DrawEdge(dc, &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    RECT text = area;
    if (pressed) {
        // The caption moves with the face as it goes down.
        OffsetRect(&text, 1, 1);
    }
    DrawCaption(dc, item.hwndItem, text);
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT focus = item.rcItem;
        // Measured from the outer edge, not from the shrunken area: 4 pixels at 96 dpi, 6 at 144.
        const int inset = ScaledPixels(kFocusInsetAt96, dpi);
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace brennik::win32
