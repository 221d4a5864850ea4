/*
 * Picks the bytes out by shifts: 0x00FF8000 gives red 0, green 128, blue 255.
 */
#include "window/qt/windows_colour.h"

namespace brennik {

QColor WindowsColour(panel::Colour bgr) {
    const auto channel = [bgr](int shift) { return static_cast<int>((bgr >> shift) & 0xFFu); };
    return QColor(channel(0), channel(8), channel(16));
}

}  // namespace brennik
