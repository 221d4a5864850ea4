#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brennik::platform {

// Conversion between the texts in memory (UTF-16) and Windows code page 932, the
// encoding of the settings file, with its NEC and IBM extensions.
//
// Bytes that are not valid code page 932 are decoded to one private-use character
// each (kRawByteBase + byte, for bytes 0x80 to 0xFF) and encoded back to the same
// byte, so a load followed by a save keeps them unchanged.
inline constexpr char16_t kRawByteBase = 0xF700;

// The bytes of text in code page 932, or nothing when text holds a character that
// code page 932 has no code for (never a substitute such as "?").
std::optional<std::string> ToCp932(std::u16string_view text);

// The text that bytes in code page 932 stand for; never fails (see kRawByteBase).
std::u16string FromCp932(std::string_view bytes);

}  // namespace brennik::platform
