/*
 * Converts between the two 16-bit character types one unit at a time, without checking or changing
 * the text, so surrogates and embedded nulls pass through and the length stays the same.
 */
#include "platform/windows/wide_text.h"

namespace brennik::platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows has 16-bit wchar_t");

std::wstring ToWide(std::u16string_view text) {
    std::wstring wide(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        wide[i] = static_cast<wchar_t>(text[i]);
    }
    return wide;
}

std::u16string FromWide(std::wstring_view text) {
    std::u16string narrow(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        narrow[i] = static_cast<char16_t>(text[i]);
    }
    return narrow;
}

}  // namespace brennik::platform
