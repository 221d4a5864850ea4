/*
 * Pins the conversion between UTF-16 text and code page 932 bytes, with tables of samples for the
 * rules and loops where the input space is small enough to cover whole. A character with one code
 * converts both ways; one with several codes is read from each listed code but written as the
 * preferred one. Text without a code is refused with nullopt, never replaced by a look-alike.
 * Bytes that form no character are read as U+F700 plus the byte, and the encoder turns such an
 * escape back into its byte unless the result would read as something else.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace brennik::platform {
namespace {

struct Stored {
    const char* name;
    std::u16string text;
    // A std::string made from a literal ends at the first zero byte, so a row written this way
    // cannot hold one; the ASCII loop at the end covers zero.
    std::string bytes;
};

// googletest finds this by argument-dependent lookup. Without it a failure would show the struct's
// raw memory, pointers included.
void PrintTo(const Stored& row, std::ostream* out) {
    *out << row.name;
}

class StoredText : public ::testing::TestWithParam<Stored> {};

// The directions are checked apart, because two matching mistakes would cancel out in a round
// trip.
TEST_P(StoredText, EncodesToWindowsBytesAndReadsBack) {
    const Stored& c = GetParam();
    EXPECT_EQ(ToCp932(c.text), c.bytes);
    EXPECT_EQ(FromCp932(c.bytes), c.text);
}

// The user-defined area spans lead bytes 0xF0 to 0xF9 with 188 trail bytes each: 1880 characters,
// so the last is U+E000 + 0x757 = U+E757. In 0xFA 0x5C the trail byte equals an ASCII backslash
// and must not be taken for one.
INSTANTIATE_TEST_SUITE_P(
    Cp932, StoredText,
    ::testing::Values(Stored{"ascii_with_backslash_and_tilde", u"a\\b~C:\\x", "a\\b~C:\\x"},
                      Stored{"empty", u"", ""},
                      Stored{"hiragana", u"あいう", "\x82\xA0\x82\xA2\x82\xA4"},
                      Stored{"halfwidth_katakana", u"ｱｲ", "\xB1\xB2"},
                      Stored{"fullwidth_tilde", u"～", "\x81\x60"},
                      Stored{"parallel_to", u"∥", "\x81\x61"},
                      Stored{"fullwidth_minus", u"－", "\x81\x7C"},
                      Stored{"fullwidth_not_sign", u"￢", "\x81\xCA"},
                      Stored{"because_from_jis_row", u"∵", "\x81\xE6"},
                      Stored{"circled_one_nec_row_13", u"①", "\x87\x40"},
                      Stored{"roman_one_nec_row_13", u"Ⅰ", "\x87\x54"},
                      Stored{"small_roman_one_ibm", u"ⅰ", "\xFA\x40"},
                      Stored{"taka_ibm_extension", u"髙", "\xFB\xFC"},
                      Stored{"ibm_kanji_not_nec_selected", u"纊", "\xFA\x5C"},
                      Stored{"user_defined_area", u"\uE000\uE757", "\xF0\x40\xF9\xFC"},
                      Stored{"japanese_path", u"C:\\書類\\報告①.xls",
                             "C:\\\x8F\x91\x97\xDE\\\x95\xF1\x8D\x90\x87\x40.xls"}),
    [](const ::testing::TestParamInfo<Stored>& row) { return std::string(row.param.name); });

// One more code for a character that already has a preferred one, so a load followed by a save
// changes these bytes.
struct Duplicate {
    const char* name;
    std::string bytes;
    // A single UTF-16 unit, so a character outside the Basic Multilingual Plane does not fit a
    // row.
    char16_t character;
    std::string written;  // the code Windows writes for the character
};

void PrintTo(const Duplicate& row, std::ostream* out) {
    *out << row.name;
}

class DuplicateCode : public ::testing::TestWithParam<Duplicate> {};

TEST_P(DuplicateCode, DecodesLikeWindowsAndWritesItsPreferredCode) {
    const Duplicate& c = GetParam();
    EXPECT_EQ(FromCp932(c.bytes), std::u16string(1, c.character));
    EXPECT_EQ(ToCp932(std::u16string(1, c.character)), c.written);
}

// Two rows can share a character: 0xEE 0xF9 and 0xFA 0x54 are both read as U+FFE2, and both are
// written as 0x81 0xCA.
INSTANTIATE_TEST_SUITE_P(
    Cp932, DuplicateCode,
    ::testing::Values(Duplicate{"nec_selected_ibm_kanji", "\xED\x40", u'\u7E8A', "\xFA\x5C"},
                      Duplicate{"nec_selected_ibm_taka", "\xEE\xE0", u'\u9AD9', "\xFB\xFC"},
                      Duplicate{"nec_selected_ibm_not_sign", "\xEE\xF9", u'\uFFE2', "\x81\xCA"},
                      Duplicate{"ibm_not_sign", "\xFA\x54", u'\uFFE2', "\x81\xCA"},
                      Duplicate{"nec_approximately_equal", "\x87\x90", u'\u2252', "\x81\xE0"},
                      Duplicate{"nec_because", "\x87\x9A", u'\u2235', "\x81\xE6"},
                      Duplicate{"ibm_roman_one", "\xFA\x4A", u'\u2160', "\x87\x54"},
                      Duplicate{"nec_selected_small_roman_one", "\xEE\xEF", u'\u2170', "\xFA\x40"},
                      Duplicate{"nec_selected_ibm_kanji_row_92", "\xEE\xDE", u'\u999E',
                                "\xFB\xFA"}),
    [](const ::testing::TestParamInfo<Duplicate>& row) { return std::string(row.param.name); });

struct Refused {
    const char* name;
    std::u16string text;
};

void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.name;
}

class RefusedText : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedText, CannotBeStoredAndGetsNoSubstitute) {
    const Refused& c = GetParam();
    // nullopt differs from an empty string, which is the valid result for empty text.
    EXPECT_EQ(ToCp932(c.text), std::nullopt);
}

// In the surrogate row the z ends the hex escape, as it is no hex digit. U+F781 before A would
// give 0x81 0x41, which reads as one character, and U+F7B1 would give 0xB1, which reads as
// halfwidth katakana.
INSTANTIATE_TEST_SUITE_P(
    Cp932, RefusedText,
    ::testing::Values(Refused{"e_acute", u"caf\u00E9"}, Refused{"emoji", u"memo\U0001F600.txt"},
                      Refused{"lone_surrogate", u"a\xD800z"},
                      Refused{"wave_dash_best_fit_only", u"\u301C"},
                      Refused{"yen_sign_best_fit_only", u"\u00A5"}, Refused{"hangul", u"\uD55C"},
                      // An escaped byte whose next byte would join it into another character.
                      Refused{"escaped_lead_byte_before_letter", u"\uF781A"},
                      // An escaped byte that is a character of its own.
                      Refused{"escaped_katakana_byte", u"\uF7B1"}),
    [](const ::testing::TestParamInfo<Refused>& row) { return std::string(row.param.name); });

struct Invalid {
    const char* name;
    std::string bytes;
    std::u16string text;
};

void PrintTo(const Invalid& row, std::ostream* out) {
    *out << row.name;
}

class InvalidBytes : public ::testing::TestWithParam<Invalid> {};

TEST_P(InvalidBytes, BecomeEscapesAndAreWrittenBackUnchanged) {
    const Invalid& c = GetParam();
    EXPECT_EQ(FromCp932(c.bytes), c.text);
    EXPECT_EQ(ToCp932(FromCp932(c.bytes)), c.bytes);
}

// Only the first byte of a bad pair is escaped; reading resumes at the next one. 0x20 and 0x22 lie
// below the trail range, which starts at 0x40. 0x85 0x40 has a valid trail byte but no character,
// so 0x40 is read by itself as @.
INSTANTIATE_TEST_SUITE_P(
    Cp932, InvalidBytes,
    ::testing::Values(Invalid{"lead_byte_with_bad_trail", "\x81\x20x", u"\uF781 x"},
                      Invalid{"lead_byte_at_end", "ab\x82", u"ab\uF782"},
                      Invalid{"lead_byte_before_quote", "\x88\"", u"\uF788\""},
                      Invalid{"unassigned_pair", "\x85\x40", u"\uF785@"},
                      // 0xEE 0xEE is no character, so 0xEE stays a byte; the duplicate read
                      // from 0xEE 0xDE keeps that code, as its preferred 0xFB 0xFA would join
                      // the byte into 0xEE 0xFB.
                      Invalid{"lead_byte_before_duplicate", "\xEE\xEE\xDE", u"\uF7EE\u999E"},
                      // A stray byte that is no lead byte leaves the preferred code alone.
                      Invalid{"stray_byte_before_duplicate", "\xA0\xFB\xFA", u"\uF7A0\u999E"}),
    [](const ::testing::TestParamInfo<Invalid>& row) { return std::string(row.param.name); });

TEST(Cp932, EveryByteSequenceSurvivesALoadAndASave) {
    // Single bytes, and every pair of bytes: whatever the text read from them, writing it
    // gives bytes that read back as the same text.
    for (unsigned first = 0; first < 256; ++first) {
        // The extra value 256 stands for no second byte, which tests the first byte alone.
        for (unsigned second = 0; second < 257; ++second) {
            std::string bytes(1, static_cast<char>(first));
            if (second < 256) {
                bytes += static_cast<char>(second);
            }
            const std::u16string text = FromCp932(bytes);
            const std::optional<std::string> written = ToCp932(text);
            // ASSERT ends the test at the first bad pair; EXPECT could report tens of thousands.
            ASSERT_TRUE(written.has_value()) << first << " " << second;
            // Text is compared, not bytes, because duplicates change their code: 0x87 0x90 reads
            // as U+2252 and is written as 0x81 0xE0.
            ASSERT_EQ(FromCp932(*written), text) << first << " " << second;
        }
    }
}

TEST(Cp932, StrayBytesOfAnyKindAreKeptExactly) {
    // 0x81 comes last because it is a lead byte and could join a byte that follows it.
    const std::string bytes = "\x80\xA0\xFD\xFE\xFF\x81";
    EXPECT_EQ(ToCp932(FromCp932(bytes)), bytes);
}

TEST(Cp932, AsciiIsItself) {
    // Starts at zero, so a NUL must survive as a string of length one. The range includes 0x5C and
    // 0x7E, which must stay backslash and tilde.
    for (char16_t c = 0; c < 0x80; ++c) {
        const std::string byte(1, static_cast<char>(c));
        EXPECT_EQ(FromCp932(byte), std::u16string(1, c));
        EXPECT_EQ(ToCp932(std::u16string(1, c)), byte);
    }
}

}  // namespace
}  // namespace brennik::platform
