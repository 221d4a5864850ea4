#pragma once

#include <QRect>

#include "panel/layout.h"

namespace brennik {

// A rectangle of the layout table in device-independent pixels (15 twips each, as at
// 96 dpi), so a scale factor scales the whole fixed layout.
QRect PixelRect(const panel::TwipsRect& twips);

}  // namespace brennik
