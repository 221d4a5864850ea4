/*
 * Changes case and writes numbers without consulting the locale's case rules, so results are the
 * same on every system setting.
 */
#include "platform/text/ascii_text.h"

#include <algorithm>

namespace brennik::platform {

char16_t LowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::u16string LowerAscii(std::u16string_view text) {
    std::u16string lowered(text);
    for (char16_t& c : lowered) {
        c = LowerAscii(c);
    }
    return lowered;
}

bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    // Given both ends, std::equal also requires equal lengths: "Run" matches "RUN" but not "Run1".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return LowerAscii(x) == LowerAscii(y); });
}

std::u16string DecimalText(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

}  // namespace brennik::platform
