/*
 * Swaps control characters in a copy of the caption for a visible mark, one for one, so the length
 * stays the same.
 */
#include "panel/visible_caption.h"

namespace brennik::panel {
namespace {

bool IsControl(char16_t c) {
    return (c < u' ' && c != u'\t') || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::u16string VisibleCaption(std::u16string_view caption) {
    std::u16string visible(caption);
    for (char16_t& c : visible) {
        if (IsControl(c)) {
            c = u'\uFFFD';
        }
    }
    return visible;
}

}  // namespace brennik::panel
