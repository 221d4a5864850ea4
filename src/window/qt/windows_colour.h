#pragma once

#include <QColor>

#include "panel/layout.h"

namespace brennik {

// The colour that a 0x00BBGGRR value stands for.
QColor WindowsColour(panel::Colour bgr);

}  // namespace brennik
