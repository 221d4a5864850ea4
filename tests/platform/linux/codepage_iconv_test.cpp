// The code page 932 table built into the program against glibc's iconv, code by code: every
// single byte and byte pair reads as iconv reads it, and every character of the Basic
// Multilingual Plane is written as iconv writes it, where that reads back as the character.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "platform/linux/iconv_converter.h"
#include "platform/text/cp932_bytes.h"

namespace brennik::platform {
namespace {

std::u16string Escaped(unsigned b) {
    return std::u16string(1, static_cast<char16_t>(kRawByteBase + b));
}

class AgainstIconv : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(decoder_.ok() && encoder_.ok()) << "iconv has no CP932"; }

    // The one character iconv reads bytes as, if it reads them as exactly one.
    std::optional<char16_t> Read(const std::string& bytes) {
        const auto utf16 = decoder_.Convert(bytes);
        if (!utf16 || utf16->size() != 2) {
            return std::nullopt;
        }
        return static_cast<char16_t>(static_cast<unsigned char>((*utf16)[0]) |
                                     static_cast<unsigned char>((*utf16)[1]) << 8);
    }

    // What iconv writes for c, if that reads back through iconv as c.
    std::optional<std::string> Write(char16_t c) {
        const char16_t unit[1] = {c};
        const auto bytes = encoder_.Convert(std::string(reinterpret_cast<const char*>(unit), 2));
        if (!bytes || Read(*bytes) != c) {
            return std::nullopt;
        }
        return bytes;
    }

    // What a byte read on its own stands for: its character, or its escape.
    std::u16string Alone(unsigned b) {
        const auto c = IsLeadByte(static_cast<unsigned char>(b))
                           ? std::nullopt
                           : Read(std::string(1, static_cast<char>(b)));
        return c ? std::u16string(1, *c) : Escaped(b);
    }

    IconvConverter decoder_{"UTF-16LE", "CP932"};
    IconvConverter encoder_{"CP932", "UTF-16LE"};
};

TEST_F(AgainstIconv, EverySingleByteReadsAsIconvReadsIt) {
    for (unsigned b = 0; b < 256; ++b) {
        ASSERT_EQ(FromCp932(std::string(1, static_cast<char>(b))), Alone(b)) << b;
    }
}

TEST_F(AgainstIconv, EveryBytePairReadsAsIconvReadsIt) {
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const auto pair = IsLeadByte(static_cast<unsigned char>(lead)) && trail >= 0x40 &&
                                      trail <= 0xFC && trail != 0x7F
                                  ? Read(bytes)
                                  : std::nullopt;
            const std::u16string expected =
                pair ? std::u16string(1, *pair) : Alone(lead) + Alone(trail);
            ASSERT_EQ(FromCp932(bytes), expected) << lead << " " << trail;
        }
    }
}

TEST_F(AgainstIconv, EveryCharacterIsWrittenAsIconvWritesIt) {
    for (unsigned c = 0; c < 0x10000; ++c) {
        const auto character = static_cast<char16_t>(c);
        if (character >= kRawByteBase + 0x80 && character <= kRawByteBase + 0xFF) {
            continue;  // the escapes of raw bytes, not characters of the code page
        }
        ASSERT_EQ(ToCp932(std::u16string(1, character)), Write(character)) << std::hex << c;
    }
}

}  // namespace
}  // namespace brennik::platform
