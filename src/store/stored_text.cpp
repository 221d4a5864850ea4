/*
 * Tests the whole text first and walks it character by character only when that fails, to find the
 * first culprit.
 */
#include "store/stored_text.h"

#include "platform/codepage.h"
#include "platform/text/unicode_text.h"

namespace brennik {

std::optional<std::u16string> UnstorableCharacter(std::u16string_view text) {
    if (platform::CanStoreInCp932(text)) {
        return std::nullopt;
    }
    while (!text.empty()) {
        char32_t c = 0;
        // A surrogate pair is tested and removed whole, since half of one is no character.
        const std::size_t length = platform::DecodeUtf16(text, c);
        const std::u16string_view character = text.substr(0, length);
        if (!platform::CanStoreInCp932(character)) {
            return std::u16string(character);
        }
        text.remove_prefix(length);
    }
    return std::nullopt;
}

}  // namespace brennik
