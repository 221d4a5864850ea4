#include "window/qt/twips.h"

namespace brennik {
namespace {

// Qt's device-independent pixels are the pixels of a 96 dpi screen.
constexpr int kDeviceIndependentDpi = 96;

int Pixels(int twips) {
    return panel::TwipsToPixels(twips, kDeviceIndependentDpi);
}

}  // namespace

QRect PixelRect(const panel::TwipsRect& twips) {
    return QRect(Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height));
}

}  // namespace brennik
