#include "store/dropped_caption.h"

namespace brennik {

std::u16string DroppedFileCaption(std::u16string_view path, char16_t separator) {
    const std::size_t lastSeparator = path.rfind(separator);
    const std::size_t start = lastSeparator == std::u16string_view::npos ? 0 : lastSeparator + 1;
    const std::size_t lastDot = path.rfind(u'.');
    // No dot in the name, or only its first character (".profile"): the whole name.
    if (lastDot == std::u16string_view::npos || lastDot <= start) {
        return std::u16string(path.substr(start));
    }
    return std::u16string(path.substr(start, lastDot - start));
}

}  // namespace brennik
