#pragma once

#include <windows.h>

namespace brennik::win32 {

// Paints an owner-drawn push button as a classic one in its own face colour: the face, a
// raised bevel (sunken while pressed), the caption centred in the button's font in the
// system's button-text colour, and the focus rectangle when it has the focus.
void PaintColourButton(const DRAWITEMSTRUCT& item, COLORREF face, int dpi);

}  // namespace brennik::win32
