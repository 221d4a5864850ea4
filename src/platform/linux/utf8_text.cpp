/*
 * Converts UTF-16 to UTF-8 one character at a time, and gives nothing at all when the text holds a
 * nul or an unpaired surrogate. Empty text gives an empty string.
 */
#include "platform/linux/utf8_text.h"

#include "platform/text/unicode_text.h"

namespace brennik::platform {

std::optional<std::string> Utf8ForSystem(std::u16string_view text) {
    std::string out;
    while (!text.empty()) {
        const char16_t unit = text.front();
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf16(text, c);
        const bool loneSurrogate =
            length == 1 && (platform::IsHighSurrogate(unit) || platform::IsLowSurrogate(unit));
        // A nul would end the text early wherever it is read as a C string.
        if (unit == 0 || loneSurrogate) {
            return std::nullopt;
        }
        platform::AppendUtf8(out, c);
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace brennik::platform
