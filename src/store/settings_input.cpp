#include "store/settings_input.h"

#include <string>

#include "platform/text/unicode_text.h"

namespace brennik {

FileInput::int_type FileInput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (!error_.ok()) {
        return traits_type::eof();
    }
    Result<std::size_t> read = file_.Read(buffer_.data(), buffer_.size());
    if (!read) {
        error_ = read.status();
        return traits_type::eof();
    }
    const std::size_t count = read.value();
    if (count == 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
}

std::string_view LimitedInput::Head() {
    if (gptr() == egptr()) {
        underflow();
    }
    return std::string_view(gptr(), static_cast<std::size_t>(egptr() - gptr()));
}

void LimitedInput::Skip(std::size_t count) {
    gbump(static_cast<int>(count));
}

LimitedInput::int_type LimitedInput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (left_ == 0) {
        cut_ = cut_ || source_.sgetc() != traits_type::eof();
        return traits_type::eof();
    }
    const std::size_t wanted = left_ < buffer_.size() ? left_ : buffer_.size();
    const std::streamsize count =
        source_.sgetn(buffer_.data(), static_cast<std::streamsize>(wanted));
    if (count <= 0) {
        return traits_type::eof();
    }
    left_ -= static_cast<std::size_t>(count);
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
}

bool Utf16AsUtf8::NextUnit(char32_t& unit) {
    const int_type first = source_.sbumpc();
    if (first == traits_type::eof()) {
        return false;
    }
    const int_type second = source_.sbumpc();
    if (second == traits_type::eof()) {
        unit = platform::kReplacementCharacter;
        return true;
    }
    const auto a = static_cast<char32_t>(traits_type::to_char_type(first) & 0xFF);
    const auto b = static_cast<char32_t>(traits_type::to_char_type(second) & 0xFF);
    unit = bigEndian_ ? (a << 8 | b) : (b << 8 | a);
    return true;
}

Utf16AsUtf8::int_type Utf16AsUtf8::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    char32_t unit = 0;
    if (pending_) {
        unit = pendingUnit_;
        pending_ = false;
    } else if (!NextUnit(unit)) {
        return traits_type::eof();
    }
    char32_t c = unit;
    if (platform::IsLowSurrogate(unit)) {
        c = platform::kReplacementCharacter;
    } else if (platform::IsHighSurrogate(unit)) {
        char32_t next = 0;
        c = platform::kReplacementCharacter;
        if (NextUnit(next)) {
            if (platform::IsLowSurrogate(next)) {
                c = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
            } else {
                pending_ = true;
                pendingUnit_ = next;
            }
        }
    }
    std::string bytes;
    platform::AppendUtf8(bytes, c);
    bytes.copy(buffer_.data(), bytes.size());
    setg(buffer_.data(), buffer_.data(), buffer_.data() + bytes.size());
    return traits_type::to_int_type(*gptr());
}

}  // namespace brennik
