/*
 * Reads a slot number digit by digit, without floating point, so no digit of a long fraction is
 * lost. SlotNumberValue strips blanks and sign, splits at the first point, checks the digits,
 * rounds the magnitude and applies the sign last. SlotIndexOf then narrows that value to the slots
 * there are.
 */
#include "store/slot_number.h"

#include "platform/text/ascii_text.h"
#include "store/module1.h"

namespace brennik {
namespace {

bool IsBlank(char16_t c) {
    // Only space and tab count: a full-width space stays in the text and makes it no number.
    return c == u' ' || c == u'\t';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Whether a fraction's digits round the whole part up: above one half, or exactly one
// half with an odd whole part.
bool RoundsUp(std::u16string_view fraction, std::int32_t whole) {
    // The caller has checked that fraction holds digits only, so comparing characters compares
    // digits. 2.5 stays 2, 3.5 becomes 4, and 2.501 becomes 3.
    if (fraction.empty() || fraction.front() < u'5') {
        return false;
    }
    if (fraction.front() > u'5') {
        return true;
    }
    for (const char16_t digit : fraction.substr(1)) {
        if (digit != u'0') {
            return true;
        }
    }
    return whole % 2 != 0;
}

}  // namespace

std::optional<std::int16_t> SlotNumberValue(std::u16string_view text) {
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(u'.');
    const std::u16string_view wholeDigits = text.substr(0, point);
    const std::u16string_view fraction =
        point == std::u16string_view::npos ? std::u16string_view() : text.substr(point + 1);
    // A lone sign or point is no number, but "5." reads as 5 and ".5" as 0.
    if (wholeDigits.empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::int32_t whole = 0;
    for (const char16_t digit : wholeDigits) {
        if (!IsDigit(digit)) {
            return std::nullopt;
        }
        // Cannot overflow: whole is at most 40000 before this step, so it is at most 400009 after
        // it.
        whole = whole * 10 + (digit - u'0');
        if (whole > 40000) {  // beyond the 16-bit range whatever the fraction
            return std::nullopt;
        }
    }
    for (const char16_t digit : fraction) {
        if (!IsDigit(digit)) {
            return std::nullopt;
        }
    }
    if (RoundsUp(fraction, whole)) {
        ++whole;
    }
    const std::int32_t value = negative ? -whole : whole;
    // Checked after rounding and sign: 32767.5 becomes 32768 and is refused, -32768.5 becomes
    // -32768 and is kept.
    if (value < INT16_MIN || value > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::optional<int> SlotIndexOf(std::u16string_view text) {
    const std::optional<std::int16_t> value = SlotNumberValue(text);
    if (!value || *value < 0 || *value >= kSlotCount) {
        return std::nullopt;
    }
    return *value;
}

std::u16string SlotNumeral(int index) {
    return platform::DecimalText(index);
}

}  // namespace brennik
