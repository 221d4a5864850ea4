// Code page 932 through the Win32 conversion functions: exact round trips, refusal of
// characters without a code of their own (no "?" and no look-alike), and bytes that
// are not code page 932 kept through a load and a save.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/codepage.h"

namespace {

using brennik::platform::FromCp932;
using brennik::platform::kRawByteBase;
using brennik::platform::ToCp932;

constexpr char16_t Raw(unsigned char byte) {
    return static_cast<char16_t>(kRawByteBase + byte);
}

struct StorableCase {
    const char* name;
    std::u16string text;
    std::string bytes;
    friend void PrintTo(const StorableCase& c, std::ostream* out) { *out << c.name; }
};

class Cp932StorableText : public ::testing::TestWithParam<StorableCase> {};

TEST_P(Cp932StorableText, EncodesToTheseBytesAndReadsBack) {
    const StorableCase& c = GetParam();
    const std::optional<std::string> bytes = ToCp932(c.text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, c.bytes);
    EXPECT_EQ(FromCp932(c.bytes), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp932StorableText,
    ::testing::Values(
        StorableCase{"FullwidthTilde", u"～", "\x81\x60"},
        StorableCase{"CircledOneNecRow13", u"①", "\x87\x40"},
        StorableCase{"HashigoTakaIbmExtension", u"髙", "\xFB\xFC"},
        StorableCase{"ParallelTo", u"∥", "\x81\x61"},
        StorableCase{"AllFourTogether", u"～①髙∥", "\x81\x60\x87\x40\xFB\xFC\x81\x61"},
        StorableCase{"BackslashStaysBackslash", u"C:\\data\\a.txt", "C:\\data\\a.txt"},
        StorableCase{"TildeStaysTilde", u"~", "~"},
        StorableCase{"HalfwidthKatakana", u"ｱｲｳ", "\xB1\xB2\xB3"},
        StorableCase{"SettingsFileName", u"設定.txt", "\x90\xDD\x92\xE8.txt"},
        StorableCase{"FullwidthNotSign", u"￢", "\x81\xCA"},
        StorableCase{"UserDefinedAreaFirst", u"\uE000", "\xF0\x40"}, StorableCase{"Empty", u"", ""},
        StorableCase{"ControlCharacters", std::u16string(u"\x01\x1A\x7F", 3), "\x01\x1A\x7F"}),
    [](const ::testing::TestParamInfo<StorableCase>& row) { return row.param.name; });

struct RefusedCase {
    const char* name;
    std::u16string text;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class Cp932RefusedText : public ::testing::TestWithParam<RefusedCase> {};

// Without WC_NO_BEST_FIT_CHARS Windows writes "e" or "?" for "é", 0x81 0x60 for the wave
// dash, 0x5C for the yen sign: text that reads back as something else.
TEST_P(Cp932RefusedText, IsNotStorable) {
    const RefusedCase& c = GetParam();
    EXPECT_EQ(ToCp932(c.text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp932RefusedText,
    ::testing::Values(
        RefusedCase{"EAcute", u"caf\u00E9"}, RefusedCase{"EmojiSurrogatePair", u"a\U0001F600b"},
        RefusedCase{"LoneHighSurrogate", std::u16string(1, char16_t{0xD83D})},
        RefusedCase{"LoneLowSurrogate", std::u16string(1, char16_t{0xDE00})},
        RefusedCase{"WaveDashBestFitsToTilde", u"\u301C"},
        RefusedCase{"DoubleVerticalLineBestFitsToParallel", u"\u2016"},
        RefusedCase{"MinusSignBestFitsToFullwidthHyphen", u"\u2212"},
        RefusedCase{"YenSignBestFitsToBackslash", u"\u00A5"}, RefusedCase{"CentSign", u"\u00A2"},
        RefusedCase{"Overline", u"\u203E"}, RefusedCase{"NoBreakSpace", u"\u00A0"},
        RefusedCase{"PrivateUseBelowRawBytes", u"\uF700"},
        RefusedCase{"RawLeadByteThatWouldJoinTheNextCharacter", std::u16string{Raw(0x81), u'@'}},
        RefusedCase{"QuestionMarkIsNotASubstituteForKorean", u"\uD55C"}),
    [](const ::testing::TestParamInfo<RefusedCase>& row) { return row.param.name; });

TEST(Cp932RefusedText, NoQuestionMarkAmongTheBytesOfAnyRefusal) {
    // The characters of Latin-1 that code page 932 lacks: none may come out as "?".
    for (unsigned code = 0xA0; code <= 0xFF; ++code) {
        const std::u16string text(1, static_cast<char16_t>(code));
        const std::optional<std::string> bytes = ToCp932(text);
        if (bytes) {
            EXPECT_EQ(FromCp932(*bytes), text) << "U+" << std::hex << code;
            EXPECT_EQ(bytes->find('?'), std::string::npos) << "U+" << std::hex << code;
        }
    }
}

struct ForeignBytesCase {
    const char* name;
    std::string bytes;
    std::u16string text;
    friend void PrintTo(const ForeignBytesCase& c, std::ostream* out) { *out << c.name; }
};

class Cp932ForeignBytes : public ::testing::TestWithParam<ForeignBytesCase> {};

TEST_P(Cp932ForeignBytes, SurviveALoadAndASave) {
    const ForeignBytesCase& c = GetParam();
    const std::u16string text = FromCp932(c.bytes);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(ToCp932(text), std::optional<std::string>(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp932ForeignBytes,
    ::testing::Values(
        ForeignBytesCase{"Byte80", "\x80", {Raw(0x80)}},
        ForeignBytesCase{"ByteA0", "\xA0", {Raw(0xA0)}},
        ForeignBytesCase{"BytesFDtoFF", "\xFD\xFE\xFF", {Raw(0xFD), Raw(0xFE), Raw(0xFF)}},
        ForeignBytesCase{"UnassignedPairKeepsItsSecondByte", "\x85\x40", {Raw(0x85), u'@'}},
        ForeignBytesCase{"UnassignedPairWhoseSecondByteStartsACharacter",
                         "\x81\xFA\x80",
                         {Raw(0x81), u'\u5164'}},
        ForeignBytesCase{"LeadByteAtTheEnd", "ab\x81", {u'a', u'b', Raw(0x81)}},
        ForeignBytesCase{"LeadByteBeforeABlank", "\x81 x", {Raw(0x81), u' ', u'x'}},
        ForeignBytesCase{"LeadByteBeforeAQuote", "\x9F\"", {Raw(0x9F), u'"'}},
        ForeignBytesCase{"BetweenJapanese", "\x82\xA0\xFF\x82\xA2", {u'あ', Raw(0xFF), u'い'}},
        ForeignBytesCase{"Utf8EAcute", "caf\xC3\xA9", {u'c', u'a', u'f', u'ﾃ', u'ｩ'}},
        ForeignBytesCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF", {Raw(0xEF), u'ｻ', u'ｿ'}}),
    [](const ::testing::TestParamInfo<ForeignBytesCase>& row) { return row.param.name; });

// Every one- and two-byte sequence: what a load reads, a save writes back so that the
// next load reads the same again.
TEST(Cp932EveryCode, ReadsBackAfterASave) {
    for (unsigned first = 0; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            const std::u16string text = FromCp932(bytes);
            const std::optional<std::string> saved = ToCp932(text);
            ASSERT_TRUE(saved.has_value()) << std::hex << first << " " << second;
            EXPECT_EQ(FromCp932(*saved), text) << std::hex << first << " " << second;
        }
    }
}

// The NEC-selected IBM extensions (rows 89 to 92) duplicate the IBM extensions; Windows
// writes the IBM code, which reads back as the same character.
TEST(Cp932EveryCode, NecSelectedDuplicateIsWrittenAsTheIbmCode) {
    EXPECT_EQ(FromCp932("\xED\x40"), u"纊");
    EXPECT_EQ(ToCp932(u"纊"), std::optional<std::string>("\xFA\x5C"));
    EXPECT_EQ(FromCp932("\xEE\xF9"), u"￢");
    EXPECT_EQ(ToCp932(u"￢"), std::optional<std::string>("\x81\xCA"));
}

// 0xEE 0xEE is no character, so 0xEE stays a byte; the next character, read from the
// NEC-selected duplicate 0xEE 0xDE, is written with that code again: its preferred code
// 0xFB 0xFA would join the byte into 0xEE 0xFB.
TEST(Cp932EveryCode, ALoneLeadByteBeforeADuplicateKeepsItsBytes) {
    const std::string bytes = "\xEE\xEE\xDE";
    EXPECT_EQ(FromCp932(bytes), (std::u16string{Raw(0xEE), u'\u999E'}));
    EXPECT_EQ(ToCp932(FromCp932(bytes)), std::optional<std::string>(bytes));
    EXPECT_EQ(ToCp932(u"\u999E"), std::optional<std::string>("\xFB\xFA"));
    EXPECT_EQ(ToCp932(std::u16string{Raw(0xA0), u'\u999E'}),
              std::optional<std::string>("\xA0\xFB\xFA"));
}

}  // namespace
