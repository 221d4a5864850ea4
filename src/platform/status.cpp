/*
 * Builds failure statuses, ends the program when a failed result is read, and fills numbered
 * placeholders in message patterns.
 */
#include "platform/status.h"

#include <cstdio>
#include <cstdlib>

namespace brennik::platform {

// ok() looks only at the kind, so a failure given None is stored as Other and cannot pass for a
// success.
Status::Status(ErrorKind kind, std::u16string message)
    : kind_(kind == ErrorKind::None ? ErrorKind::Other : kind), message_(std::move(message)) {}

void FailedResultRead() {
    std::fputs("brennik: the value of a failed result was read\n", stderr);
    std::abort();
}

std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> arguments) {
    std::u16string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        // Only one digit is read: "%12" is the first argument followed by "2". "%0" and a "%" at
        // the end stay as written.
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - u'1');
            if (number < arguments.size()) {
                // The argument goes straight to the output and is not scanned, so a "%1" inside a
                // file name stays as it is.
                text += *(arguments.begin() + number);
            }
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace brennik::platform
