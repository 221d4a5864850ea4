/*
 * Reads bytes from a buffer that is refilled as it runs out, with a text in memory as one source.
 */
#include "store/byte_input.h"

#include <algorithm>

namespace brennik {

std::size_t ByteInput::Take(char* out, std::size_t count) {
    std::size_t taken = 0;
    while (taken < count && Peek() != kEnd) {
        // Copies at most what is buffered, so a large request takes several rounds; fewer than
        // count bytes come back only at the end.
        const std::size_t part = std::min(count - taken, static_cast<std::size_t>(end_ - next_));
        std::copy_n(next_, part, out + taken);
        next_ += part;
        taken += part;
    }
    return taken;
}

std::string_view ByteInput::Ahead() {
    Peek();
    return std::string_view(next_, static_cast<std::size_t>(end_ - next_));
}

void ByteInput::Skip(std::size_t count) {
    // Stops at the end of the buffer and does not refill.
    next_ += std::min(count, static_cast<std::size_t>(end_ - next_));
}

bool TextInput::Refill() {
    // The whole text is handed over once; after that, or when it is empty, there is no more input.
    if (given_ || text_.empty()) {
        return false;
    }
    given_ = true;
    SetBuffer(text_.data(), text_.data() + text_.size());
    return true;
}

}  // namespace brennik
