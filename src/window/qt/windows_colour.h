#pragma once

#include <QColor>
#include <cstdint>

namespace brennik {

// Colours of the window as Windows writes them: 0x00BBGGRR, red in the lowest byte.
inline constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;   // window, Label1, Check1
inline constexpr std::uint32_t kPaleBlue = 0x00FFC0C0;    // slot buttons
inline constexpr std::uint32_t kLightGrey = 0x00E0E0E0;   // Command2 in normal mode
inline constexpr std::uint32_t kPaleYellow = 0x00C0FFFF;  // Command2 in edit mode
inline constexpr std::uint32_t kPaleRed = 0x00C0C0FF;     // Command3

// The colour that a 0x00BBGGRR value stands for.
QColor WindowsColour(std::uint32_t bgr);

}  // namespace brennik
