/*
 * Checks the conversions between UTF-8, UTF-16 and code points, above all on malformed input. Each
 * UTF-8 case is decoded twice, once with replacement characters and once with escapes, and the
 * escaped text is encoded again to show that no byte was lost.
 */
#include "platform/text/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace brennik::platform {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u16string replaced;  // each stray byte as U+FFFD
};

void PrintTo(const Utf8Case& row, std::ostream* out) {
    *out << row.name;
}

class FromUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(FromUtf8, DecodesWellFormedSequencesOnly) {
    EXPECT_EQ(TextFromUtf8(GetParam().bytes), GetParam().replaced);
    // Escaped, each stray byte keeps its value, and encoding the text again gives the
    // well-formed bytes back.
    const std::u16string escaped = TextFromUtf8Escaped(GetParam().bytes, 0xDC00);
    std::string again;
    for (std::u16string_view rest = escaped; !rest.empty();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf16(rest, c);
        // DecodeUtf16 gives the replacement character for an escaped byte and for a real U+FFFD
        // alike; only the unit itself tells them apart. 0xDC80 turns back into the byte 0x80,
        // while 0xFFFD is encoded as usual.
        if (c == kReplacementCharacter && rest.front() >= 0xDC80 && rest.front() <= 0xDCFF) {
            again += static_cast<char>(rest.front() - 0xDC00);
        } else {
            AppendUtf8(again, c);
        }
        rest.remove_prefix(length);
    }
    EXPECT_EQ(again, GetParam().bytes);
}

// Each byte of a bad sequence is replaced singly, so the three bytes of an encoded surrogate give
// three marks. F4 90 80 80 would be U+110000, just past the last code point.
INSTANTIATE_TEST_SUITE_P(
    UnicodeText, FromUtf8,
    ::testing::Values(Utf8Case{"one_to_four_bytes", "a\xC3\xA9\xE5\xA0\xB1\xF0\x9F\x98\x80",
                               u"aé報\U0001F600"},
                      Utf8Case{"stray_continuation",
                               "a\x80"
                               "b",
                               u"a\uFFFDb"},
                      Utf8Case{"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      Utf8Case{"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      Utf8Case{"cut_short", "\xE5\xA0", u"\uFFFD\uFFFD"},
                      Utf8Case{"beyond_unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}),
    [](const ::testing::TestParamInfo<Utf8Case>& row) { return std::string(row.param.name); });

TEST(UnicodeText, Utf16PairsMakeOneCodePointAndLoneSurrogatesNone) {
    char32_t c = 0;
    EXPECT_EQ(DecodeUtf16(u"\U0001F600", c), 2u);
    EXPECT_EQ(c, U'\U0001F600');
    // Only the lone surrogate is consumed, so the "a" after it is not lost.
    EXPECT_EQ(DecodeUtf16(std::u16string{0xD83D, u'a'}, c), 1u);
    EXPECT_EQ(c, kReplacementCharacter);
    EXPECT_EQ(DecodeUtf16(std::u16string{0xDE00}, c), 1u);
    EXPECT_EQ(c, kReplacementCharacter);
    std::u16string text;
    AppendUtf16(text, U'\U0001F600');
    AppendUtf16(text, U'報');
    EXPECT_EQ(text, u"\U0001F600報");
}

}  // namespace
}  // namespace brennik::platform
