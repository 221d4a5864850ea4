// Cases of the iconv backend beyond the shared ones: bytes that are not code page 932
// next to characters that have more than one code.
#include <gtest/gtest.h>

#include "codepage.h"

namespace brennik::codepage {
namespace {

TEST(Cp932Iconv, AnEscapedLeadByteBeforeADuplicateCharacterKeepsItsBytes) {
    // 0xEE 0xEE is no character, so 0xEE stays a byte; 0xEE 0xDE is an NEC-selected
    // duplicate whose preferred code 0xFB 0xFA would join that byte into 0xEE 0xFB.
    const std::string bytes = "\xEE\xEE\xDE";
    const std::u16string text = FromCp932(bytes);
    EXPECT_EQ(text, u"\uF7EE\u999E");
    EXPECT_EQ(ToCp932(text), bytes);
}

TEST(Cp932Iconv, WithoutAnEscapedByteBeforeItADuplicateGetsThePreferredCode) {
    EXPECT_EQ(ToCp932(u"\u999E"), "\xFB\xFA");
    EXPECT_EQ(ToCp932(u"\uF7A0\u999E"), "\xA0\xFB\xFA");
}

}  // namespace
}  // namespace brennik::codepage
