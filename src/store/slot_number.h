#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brennik {

// A slot-number text as a 16-bit whole number: blanks around it are ignored, an
// optional sign and a decimal numeral with an optional fraction, the fraction rounded
// to the nearest whole number (a half to the even one). Nothing for any other text and
// for a number outside -32768..32767.
std::optional<std::int16_t> SlotNumberValue(std::u16string_view text);

// The slot that a slot-number text names: its value when that is 0 to 39, else nothing.
std::optional<int> SlotIndexOf(std::u16string_view text);

// The slot number the panel writes for slot index: its decimal numeral, no sign, no
// blank, no leading zero.
std::u16string SlotNumeral(int index);

}  // namespace brennik
