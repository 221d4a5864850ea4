/*
 * Refills the buffers of inputs that can be stacked: file bytes, a limited stretch of them, and
 * UTF-16 turned into UTF-8. Each layer pulls from its source only when its own buffer is used up.
 */
#include "store/settings_input.h"

#include <string>

#include "platform/text/unicode_text.h"

namespace brennik {

bool FileInput::Refill() {
    // Peek calls Refill again after a false, so the first error is kept and the read is not
    // retried.
    if (!error_.ok()) {
        return false;
    }
    Result<std::size_t> read = file_.Read(buffer_.data(), buffer_.size());
    if (!read) {
        error_ = read.status();
        return false;
    }
    const std::size_t count = read.value();
    if (count == 0) {
        return false;
    }
    SetBuffer(buffer_.data(), buffer_.data() + count);
    return true;
}

bool LimitedInput::Refill() {
    if (left_ == 0) {
        // Peek leaves the byte in the source, where it can still be read after Lift.
        cut_ = cut_ || source_.Peek() != kEnd;
        return false;
    }
    // With 20000 bytes left, the refills ask for 16384, then 3616.
    const std::size_t wanted = left_ < buffer_.size() ? left_ : buffer_.size();
    const std::size_t count = source_.Take(buffer_.data(), wanted);
    if (count == 0) {
        return false;
    }
    left_ -= count;
    SetBuffer(buffer_.data(), buffer_.data() + count);
    return true;
}

bool Utf16AsUtf8::NextUnit(char32_t& unit) {
    const int first = source_.Take();
    if (first == kEnd) {
        return false;
    }
    const int second = source_.Take();
    if (second == kEnd) {
        unit = platform::kReplacementCharacter;
        return true;
    }
    const auto a = static_cast<char32_t>(first);
    const auto b = static_cast<char32_t>(second);
    unit = bigEndian_ ? (a << 8 | b) : (b << 8 | a);
    return true;
}

bool Utf16AsUtf8::Refill() {
    char32_t unit = 0;
    if (pending_) {
        unit = pendingUnit_;
        pending_ = false;
    } else if (!NextUnit(unit)) {
        return false;
    }
    // A lone surrogate keeps its unit, written in its three-byte form.
    char32_t c = unit;
    if (platform::IsHighSurrogate(unit)) {
        char32_t next = 0;
        if (NextUnit(next)) {
            if (platform::IsLowSurrogate(next)) {
                // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
            } else {
                // This unit is already taken from the source, so the next Refill starts with it;
                // it may itself open a pair.
                pending_ = true;
                pendingUnit_ = next;
            }
        }
    }
    std::string bytes;
    platform::AppendUtf8(bytes, c);
    // The base class keeps pointers, so the bytes must outlive this call; one character needs at
    // most four.
    bytes.copy(buffer_.data(), bytes.size());
    SetBuffer(buffer_.data(), buffer_.data() + bytes.size());
    return true;
}

}  // namespace brennik
