#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brennik::platform {

// Text helpers that every layer and both backends share.

// Lowers ASCII letters only; every other character stays as it is.
char16_t LowerAscii(char16_t c);
std::u16string LowerAscii(std::u16string_view text);

// Whether a and b are equal without regard to ASCII case, as COM compares identifiers
// and member names.
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

// The decimal numeral of value: a "-" for a negative value, no blanks, no leading zeros.
std::u16string DecimalText(std::int64_t value);

}  // namespace brennik::platform
