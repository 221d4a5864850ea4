#pragma once

#include <QRect>

namespace brennik {

// Positions and sizes are given in twips; 15 twips make one device-independent pixel,
// so a scale factor scales the whole fixed layout.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

}  // namespace brennik
