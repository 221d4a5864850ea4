/*
 * Decodes and encodes UTF-8 and UTF-16 one code point at a time. The decoders report how many
 * units they used so that callers can step forward, and the two whole-text functions share one
 * loop, differing only in what they put in place of an invalid byte.
 */
#include "platform/text/unicode_text.h"

namespace brennik::platform {
namespace {

template <class Invalid>
std::u16string Decoded(std::string_view bytes, Invalid invalid) {
    std::u16string text;
    // No UTF-8 sequence gives more UTF-16 units than it has bytes, so this is enough.
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(bytes, c);
        if (length == 0) {
            text += invalid(static_cast<unsigned char>(bytes.front()));
            // Skips one byte only, so that decoding resumes at the next one: E3 81 41 gives two
            // invalid bytes and then "A".
            bytes.remove_prefix(1);
            continue;
        }
        AppendUtf16(text, c);
        bytes.remove_prefix(length);
    }
    return text;
}

}  // namespace

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
    auto byte = [&out](char32_t bits) {
        out += static_cast<char>(static_cast<unsigned char>(bits));
    };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        // The first byte carries the length mark and the top bits, each later byte six more:
        // U+00E9 becomes C3 A9.
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        // The 20 bits left after subtracting 0x10000 are split in halves: U+1F600 leaves 0xF600,
        // giving D83D and DE00.
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

// Reads the first byte unchecked, so bytes must not be empty. On a return of 0, c may hold a
// partial value and must not be used.
std::size_t DecodeUtf8(std::string_view bytes, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1Fu;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0Fu;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        // Continuation bytes cannot start a sequence, C0 and C1 would start only overlong forms,
        // and F5 and above lie beyond U+10FFFF.
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    // The first byte alone does not rule these out: E0 80 80 is an overlong zero, ED A0 80 is the
    // surrogate U+D800, and F4 90 80 80 is 0x110000.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return length;
}

std::size_t DecodeUtf16(std::u16string_view units, char32_t& c) {
    const char32_t first = units[0];
    if (IsHighSurrogate(first) && units.size() > 1 && IsLowSurrogate(units[1])) {
        c = 0x10000 + ((first - 0xD800) << 10) + (char32_t{units[1]} - 0xDC00);
        return 2;
    }
    c = IsHighSurrogate(first) || IsLowSurrogate(first) ? kReplacementCharacter : first;
    return 1;
}

std::u16string TextFromUtf8(std::string_view bytes) {
    return Decoded(bytes,
                   [](unsigned char) { return static_cast<char16_t>(kReplacementCharacter); });
}

// ASCII bytes always decode, so b is at least 0x80 here. Surrogates encoded as UTF-8 are refused
// and escaped byte by byte, so they cannot be confused with the escapes themselves.
std::u16string TextFromUtf8Escaped(std::string_view bytes, char16_t escapeBase) {
    return Decoded(bytes,
                   [escapeBase](unsigned char b) { return static_cast<char16_t>(escapeBase + b); });
}

}  // namespace brennik::platform
