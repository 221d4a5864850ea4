#include "stored_text.h"

#include "codepage.h"
#include "text/unicode_text.h"

namespace brennik {

std::optional<std::u16string> UnstorableCharacter(std::u16string_view text) {
    if (codepage::CanStore(text)) {
        return std::nullopt;
    }
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = unicode::DecodeUtf16(text, c);
        const std::u16string_view character = text.substr(0, length);
        if (!codepage::CanStore(character)) {
            return std::u16string(character);
        }
        text.remove_prefix(length);
    }
    return std::nullopt;
}

}  // namespace brennik
