#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brennik::platform {

// The forms of Unicode text the panel meets besides its own UTF-16 texts: UTF-8 (paths
// on Linux, settings files with a byte-order mark) and UTF-16 as bytes.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t c);
bool IsLowSurrogate(char32_t c);

// Appends the UTF-8 form of the code point c (a surrogate is written as its three
// bytes; callers decide beforehand what a lone surrogate becomes).
void AppendUtf8(std::string& out, char32_t c);

// Appends c as one UTF-16 unit, or two for a code point beyond U+FFFF.
void AppendUtf16(std::u16string& out, char32_t c);

// The length of the well-formed UTF-8 sequence at the start of bytes, with its code
// point in c; 0 when it is not well formed (overlong forms, surrogates, cut short).
std::size_t DecodeUtf8(std::string_view bytes, char32_t& c);

// The code point at the start of units and how many units it takes: 2 for a surrogate
// pair, else 1; a lone surrogate gives kReplacementCharacter. units must not be empty.
std::size_t DecodeUtf16(std::u16string_view units, char32_t& c);

// The text of UTF-8 bytes; each byte that is no part of a well-formed sequence becomes
// kReplacementCharacter.
std::u16string TextFromUtf8(std::string_view bytes);

// The same, each such byte b becoming the unit escapeBase + b instead.
std::u16string TextFromUtf8Escaped(std::string_view bytes, char16_t escapeBase);

}  // namespace brennik::platform
