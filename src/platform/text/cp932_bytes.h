#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/codepage.h"

// The shape of code page 932 that its table and both backends' conversions share: which bytes
// begin a pair, which may end one, where a pair stands in the table, and which characters
// stand for bytes that are not valid code page 932.
namespace brennik::platform {

inline constexpr char16_t kNoCharacter = 0xFFFF;  // a noncharacter: no byte sequence reads as it
inline constexpr std::uint16_t kNoCode = 0xFFFF;  // no code of the code page is 0xFFFF

inline constexpr unsigned kFirstTrail = 0x40;
inline constexpr unsigned kLastTrail = 0xFC;
inline constexpr std::size_t kTrailCount = kLastTrail - kFirstTrail + 1;
inline constexpr std::size_t kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
inline constexpr std::size_t kPairCount = kLeadCount * kTrailCount;

constexpr bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool IsTrailByte(unsigned char b) {
    return b >= kFirstTrail && b <= kLastTrail && b != 0x7F;
}

// Whether c stands for an invalid byte kept through a load and a save (see kRawByteBase).
constexpr bool IsRawByteCharacter(char16_t c) {
    return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF;
}

// Where the pair lead, trail stands in the table of pairs; both must be valid.
constexpr std::size_t PairIndex(unsigned char lead, unsigned char trail) {
    const std::size_t row = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + (0x9F - 0x81 + 1);
    return row * kTrailCount + (trail - kFirstTrail);
}

// A character whose code to write is not the first code that reads as it (in byte
// order): the code to write instead, or kNoCode when it cannot be written.
struct CodeException {
    char16_t character;
    std::uint16_t code;
};

}  // namespace brennik::platform
