#pragma once

#include <windows.h>

#include "panel/layout.h"

namespace brennik::win32 {

inline constexpr int kBaseDpi = 96;

// The DPI a window is drawn at: its monitor's, as the process is per-monitor aware; the
// system's on Windows versions before 10, which cannot tell.
int WindowDpi(HWND window);

// A rectangle of the layout in pixels at dpi.
RECT PixelRect(const panel::TwipsRect& twips, int dpi);

// The height to ask a font for (negative: the height of its characters), in pixels.
int FontHeight(double points, int dpi);

// The size of a window whose client area is width × height pixels at dpi, frame included.
SIZE FrameSize(int width, int height, DWORD style, DWORD exStyle, int dpi);

// A length given in pixels at 96 dpi, at dpi.
int ScaledPixels(int pixelsAt96, int dpi);

}  // namespace brennik::win32
