#include "status.h"

namespace brennik {

const std::u16string& Status::message() const {
    static const std::u16string kNone;
    return message_ ? *message_ : kNone;
}

std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> arguments) {
    std::u16string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - u'1');
            if (number < arguments.size()) {
                text += *(arguments.begin() + number);
            }
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace brennik
