/*
 * Checks the conversion between slot numbers and their text. SlotNumberValue turns text into a
 * 16-bit value, SlotIndexOf narrows that range to the slots 0 to 39, and SlotNumeral goes the
 * other way. Text that yields no number or falls outside the range gives an empty optional.
 */
#include "store/slot_number.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brennik {
namespace {

struct Number {
    const char* name;
    std::u16string text;
    // Empty both for text that is no number and for one that does not fit int16_t.
    std::optional<std::int16_t> value;
};

void PrintTo(const Number& row, std::ostream* out) {
    *out << row.name;
}

class SlotNumberText : public ::testing::TestWithParam<Number> {};

TEST_P(SlotNumberText, ConvertsLikeTheOriginalConversion) {
    EXPECT_EQ(SlotNumberValue(GetParam().text), GetParam().value);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. Rounding comes
// before the range check, so 32766.5 fits as 32766 while 32767.5 becomes 32768 and is rejected. A
// point needs a digit on at least one side.
INSTANTIATE_TEST_SUITE_P(
    SlotNumber, SlotNumberText,
    ::testing::Values(
        Number{"zero", u"0", 0}, Number{"plain", u"39", 39}, Number{"blanks_around", u"  7 ", 7},
        Number{"tabs_around", u"\t12\t", 12}, Number{"leading_zeros", u"007", 7},
        Number{"plus_sign", u"+5", 5}, Number{"minus_sign", u"-3", -3},
        Number{"minus_zero", u"-0", 0}, Number{"half_down_to_even", u"2.5", 2},
        Number{"half_up_to_even", u"3.5", 4}, Number{"half_of_zero", u"0.5", 0},
        Number{"above_half", u"2.51", 3}, Number{"below_half", u"2.4999", 2},
        Number{"negative_half", u"-1.5", -2}, Number{"trailing_point", u"5.", 5},
        Number{"leading_point", u".5", 0}, Number{"largest", u"32767", 32767},
        Number{"smallest", u"-32768", -32768}, Number{"just_too_large", u"32768", std::nullopt},
        Number{"rounds_out_of_range", u"32767.5", std::nullopt},
        Number{"rounds_in_range", u"32766.5", 32766},
        Number{"very_long", u"99999999999999999999", std::nullopt},
        Number{"empty", u"", std::nullopt}, Number{"blank", u"  ", std::nullopt},
        Number{"word", u"abc", std::nullopt}, Number{"blank_inside", u"1 2", std::nullopt},
        Number{"exponent", u"1e1", std::nullopt}, Number{"fullwidth_digit", u"１", std::nullopt},
        Number{"point_only", u".", std::nullopt}, Number{"sign_only", u"-", std::nullopt},
        Number{"two_points", u"1.2.3", std::nullopt}),
    [](const ::testing::TestParamInfo<Number>& row) { return std::string(row.param.name); });

TEST(SlotIndexOf, NamesOnlySlotsZeroToThirtyNine) {
    EXPECT_EQ(SlotIndexOf(u"0"), 0);
    EXPECT_EQ(SlotIndexOf(u" 39 "), 39);
    EXPECT_EQ(SlotIndexOf(u"38.5"), 38);
    // Rounding precedes the range check here too: -0.4 becomes 0 and names a slot, while 39.5
    // becomes 40 and does not.
    EXPECT_EQ(SlotIndexOf(u"-0.4"), 0);
    EXPECT_EQ(SlotIndexOf(u"39.5"), std::nullopt);
    EXPECT_EQ(SlotIndexOf(u"40"), std::nullopt);
    EXPECT_EQ(SlotIndexOf(u"-1"), std::nullopt);
    EXPECT_EQ(SlotIndexOf(u"x"), std::nullopt);
}

// Produces no blanks, sign or leading zeros, although SlotNumberValue accepts them all.
TEST(SlotNumeral, IsThePlainDecimalNumeral) {
    EXPECT_EQ(SlotNumeral(0), u"0");
    EXPECT_EQ(SlotNumeral(7), u"7");
    EXPECT_EQ(SlotNumeral(39), u"39");
}

}  // namespace
}  // namespace brennik
