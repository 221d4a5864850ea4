// Which encoding a settings file without a byte-order mark is read in.
#include "store/settings_encoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace brennik {
namespace {

// Feeds raw record bytes straight to UnmarkedEncoding and compares the answer, so no file is
// involved. Each row holds the bytes and the expected encoding, and its name becomes the test's
// name. The rows pin down both sides of the choice: UTF-8 needs well-formed bytes that also hold
// Japanese text, and everything else, empty input included, falls back to code page 932.
struct DetectionCase {
    const char* name;
    std::string records;
    Encoding encoding;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct;
// failures then show the name, not raw bytes.
void PrintTo(const DetectionCase& row, std::ostream* out) {
    *out << row.name;
}

class Detection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, ReadsUtf8OnlyWhereItIsJapaneseText) {
    EXPECT_EQ(UnmarkedEncoding(GetParam().records), GetParam().encoding);
}

// Being well-formed is not enough: C3 A9 decodes to U+00E9, an accented Latin letter, so that row
// still expects Cp932. One stray 80 likewise outweighs the valid E6 96 99 before it.
INSTANTIATE_TEST_SUITE_P(
    Store, Detection,
    ::testing::Values(
        DetectionCase{"ascii_alone", "\"0\",\"memo\",\"/home/u/memo.txt\"\r\n", Encoding::Cp932},
        DetectionCase{"empty", "", Encoding::Cp932},
        DetectionCase{"cp932_kanji", "\"0\",\"\x97\xBF\x8B\xE0\x95\x5C\",\"\"\r\n",
                      Encoding::Cp932},
        DetectionCase{"utf8_kanji", "\"0\",\"\xE6\x96\x99\xE9\x87\x91\xE8\xA1\xA8\",\"\"\r\n",
                      Encoding::Utf8},
        DetectionCase{"utf8_kana_and_full_width",
                      "\"0\",\"\xE3\x81\x82\xE3\x82\xA2\xEF\xBC\xA1\",\"\"", Encoding::Utf8},
        DetectionCase{"utf8_half_width_katakana", "\"0\",\"\xEF\xBD\xB1\",\"\"", Encoding::Utf8},
        DetectionCase{"utf8_circled_number_and_wave_dash",
                      "\"0\",\"\xE2\x91\xA0\xE3\x80\x9C\",\"\"", Encoding::Utf8},
        DetectionCase{"utf8_latin_accent", "\"0\",\"caf\xC3\xA9\",\"\"", Encoding::Cp932},
        DetectionCase{"utf8_emoji", "\"0\",\"\xF0\x9F\x98\x80\",\"\"", Encoding::Cp932},
        DetectionCase{"utf8_with_one_stray_byte", "\"0\",\"\xE6\x96\x99\",\"\x80\"",
                      Encoding::Cp932},
        // Half-width katakana in code page 932 (ﾃｽ) that happen to be well-formed UTF-8 (ý).
        DetectionCase{"cp932_half_width_pair_valid_as_utf8", "\"0\",\"\xC3\xBD\",\"\"",
                      Encoding::Cp932},
        // 金 in UTF-8, E9 87 91, which code page 932 would read as two characters.
        DetectionCase{"utf8_kin", "\"0\",\"\xE9\x87\x91\",\"\"", Encoding::Utf8}),
    [](const ::testing::TestParamInfo<DetectionCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
