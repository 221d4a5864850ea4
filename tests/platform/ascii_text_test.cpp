/*
 * Pins down text helpers that change or ignore case for ASCII letters alone, and the writing of
 * signed 64-bit numbers in decimal.
 */
#include "platform/text/ascii_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace brennik::platform {
namespace {

TEST(AsciiText, LowersAsciiLettersOnly) {
    // In the second text @ and [ are the direct neighbours of A to Z, so a range one too wide
    // shows.
    EXPECT_EQ(LowerAscii(u"Budget.XLS"), u"budget.xls");
    // Full-width letters, the Kelvin sign and the dotted capital I keep their case.
    EXPECT_EQ(LowerAscii(u"ＡＢ\u212A\u0130Z@["), u"ＡＢ\u212A\u0130z@[");
}

TEST(AsciiText, NamesCompareWithoutAsciiCase) {
    EXPECT_TRUE(SameNameIgnoringCase(u"WScript.Shell", u"wscript.SHELL"));
    EXPECT_FALSE(SameNameIgnoringCase(u"WScript.Shell", u"WScript.Shel"));
    EXPECT_FALSE(SameNameIgnoringCase(u"Ｒun", u"ｒun"));
}

TEST(AsciiText, DecimalNumerals) {
    EXPECT_EQ(DecimalText(0), u"0");
    EXPECT_EQ(DecimalText(39), u"39");
    EXPECT_EQ(DecimalText(-5), u"-5");
    // The lowest value has no positive counterpart in 64 bits, so negating it first would
    // overflow.
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

}  // namespace
}  // namespace brennik::platform
