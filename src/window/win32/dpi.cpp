/*
 * Converts layout measures to pixels at a given DPI and finds the DPI of a window. The per-DPI
 * functions of user32 are looked up at each call, and where one is missing or fails, a system-wide
 * answer takes its place.
 */
#include "window/win32/dpi.h"

#include <cmath>

namespace brennik::win32 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// Functions of Windows 10's user32, looked up so that the program still starts on older
// versions (at the system's DPI there).
template <class Function>
Function User32Function(const char* name) {
    // Takes no reference on the library, so there is nothing to free.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

constexpr double kPointsPerInch = 72.0;

}  // namespace

int WindowDpi(HWND window) {
    static_assert(sizeof(UINT) == sizeof(int));
    if (const auto forWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow")) {
        const UINT dpi = forWindow(window);
        // Zero means the window handle is not valid; the screen's DPI serves then.
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : kBaseDpi;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : kBaseDpi;
}

RECT PixelRect(const panel::TwipsRect& twips, int dpi) {
    // Size is converted apart from position, so controls of equal width in twips get equal widths
    // in pixels wherever they stand.
    const int left = panel::TwipsToPixels(twips.left, dpi);
    const int top = panel::TwipsToPixels(twips.top, dpi);
    return {left, top, left + panel::TwipsToPixels(twips.width, dpi),
            top + panel::TwipsToPixels(twips.height, dpi)};
}

int FontHeight(double points, int dpi) {
    // A point is 1/72 inch: 8 points at 96 dpi are 10.67 pixels, which gives -11; at 144 dpi, -16.
    return -static_cast<int>(std::lround(points * dpi / kPointsPerInch));
}

SIZE FrameSize(int width, int height, DWORD style, DWORD exStyle, int dpi) {
    RECT frame{0, 0, width, height};
    const auto forDpi =
        User32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    if (forDpi == nullptr || !forDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        // Uses the system's frame widths, whatever dpi says.
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    // The adjustment moves left and top below zero, so the size is the difference of the edges.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

int ScaledPixels(int pixelsAt96, int dpi) {
    // MulDiv rounds to the nearest pixel: 5 at 120 dpi is 6.25, so 6.
    return MulDiv(pixelsAt96, dpi, kBaseDpi);
}

}  // namespace brennik::win32
