// Which encoding a settings file without a byte-order mark is read in.
#include "store/settings_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace brennik {
namespace {

struct DetectionCase {
    const char* name;
    std::string records;
    Encoding encoding;
};

void PrintTo(const DetectionCase& row, std::ostream* out) {
    *out << row.name;
}

class Detection : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, ReadsUtf8UnlessCp932IsPlainlyMoreJapanese) {
    EXPECT_EQ(UnmarkedEncoding(GetParam().records), GetParam().encoding);
}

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
        DetectionCase{"utf8_latin_accent", "\"0\",\"caf\xC3\xA9\",\"\"", Encoding::Utf8},
        DetectionCase{"utf8_emoji", "\"0\",\"\xF0\x9F\x98\x80\",\"\"", Encoding::Utf8},
        DetectionCase{"utf8_with_one_stray_byte", "\"0\",\"\xE6\x96\x99\",\"\x80\"",
                      Encoding::Cp932},
        // Half-width katakana in code page 932 (ﾃｽ) that happen to be well-formed UTF-8 (ý).
        DetectionCase{"cp932_half_width_pair_valid_as_utf8", "\"0\",\"\xC3\xBD\",\"\"",
                      Encoding::Cp932},
        // 金 in UTF-8, E9 87 91, which code page 932 would read as two characters.
        DetectionCase{"utf8_kin", "\"0\",\"\xE9\x87\x91\",\"\"", Encoding::Utf8}),
    [](const ::testing::TestParamInfo<DetectionCase>& row) { return std::string(row.param.name); });

// Files written from their text in one encoding, and the encoding they are read in.
struct WrittenCase {
    const char* name;
    std::u16string text;
    Encoding writtenIn;
    Encoding read;
};

void PrintTo(const WrittenCase& row, std::ostream* out) {
    *out << row.name;
}

class WrittenDetection : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenDetection, ReadsTheEncodingTheTextMakesMoreJapanese) {
    const std::optional<std::string> bytes = EncodeField(GetParam().text, GetParam().writtenIn);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(UnmarkedEncoding(*bytes), GetParam().read);
}

constexpr Encoding kUtf8 = Encoding::Utf8;
constexpr Encoding kCp932 = Encoding::Cp932;

// UTF-8 holding one character outside Japanese text, once read as code page 932 whole.
INSTANTIATE_TEST_SUITE_P(
    StoreUtf8WithOddCharacter, WrittenDetection,
    ::testing::Values(
        WrittenCase{
            "e_acute",
            u"\"0\",\"見積書\",\"C:\\資料\\見積書.xlsx\"\r\n\"1\",\"Café メニュー\",\"\"\r\n",
            kUtf8, kUtf8},
        WrittenCase{"u_umlaut", u"\"0\",\"Müller 様\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"yen_sign", u"\"0\",\"会費 ¥1,000\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"no_break_space", u"\"0\",\"見積\u00A0書\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"registered_sign", u"\"0\",\"Brennik® 設定\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"one_half", u"\"0\",\"½ 計画\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"superscript_two", u"\"0\",\"面積 m²\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"emoji", u"\"0\",\"📁 資料\",\"\"\r\n", kUtf8, kUtf8},
        // Without Japanese text: a Latin letter inside its word, a sign beside its number.
        WrittenCase{"latin_word_alone", u"\"0\",\"Café\",\"C:\\Café\\menu.docx\"\r\n", kUtf8,
                    kUtf8},
        WrittenCase{"yen_sign_with_its_number_alone", u"\"0\",\"¥1,000\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"letter_decomposed", u"\"0\",\"Cafe\u0301s\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"emoji_glued_to_a_latin_word", u"\"0\",\"☕Zürich\",\"\"\r\n", kUtf8, kUtf8}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

// The Greek and Cyrillic letters and the Latin-1 signs of JIS X 0208 in UTF-8 Japanese text.
INSTANTIATE_TEST_SUITE_P(
    StoreUtf8WithJisLetters, WrittenDetection,
    ::testing::Values(
        WrittenCase{"greek_small", u"\"0\",\"γ線量計\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"greek_capital", u"\"0\",\"Ω 抵抗\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"cyrillic", u"\"0\",\"ロシア語 Жд\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"plus_minus", u"\"0\",\"誤差 ±5%\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"degree", u"\"0\",\"温度 25°C\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"section_and_pilcrow", u"\"0\",\"規約 §3 ¶2\",\"\"\r\n", kUtf8, kUtf8},
        WrittenCase{"times_and_divide", u"\"0\",\"計算 2×3÷6\",\"\"\r\n", kUtf8, kUtf8},
        // Its code page 932 reading holds no byte that is no character: a lone half-width
        // katakana among kanji is what tells.
        WrittenCase{"greek_after_a_rare_kanji", u"\"0\",\"鰊α\",\"C:\\Tools\\a.exe\"\r\n", kUtf8,
                    kUtf8}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

// Code page 932 whose bytes are also well-formed UTF-8, once read as UTF-8: half-width
// katakana pairs that read as a Greek or Cyrillic letter or a Latin-1 sign, two kanji that
// read as a kanji or symbol and a letter.
INSTANTIATE_TEST_SUITE_P(
    StoreCp932ValidAsUtf8, WrittenDetection,
    ::testing::Values(
        WrittenCase{"mi_su_as_cyrillic", u"\"0\",\"ﾐｽ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"ho_shi_as_greek", u"\"0\",\"ﾎｼ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"tsu_ka_as_pilcrow", u"\"0\",\"ﾂｶ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"te_ki_as_divide", u"\"0\",\"ﾃｷ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"kanji_pair_as_kanji_and_letter", u"\"0\",\"菫色\",\"C:\\Tools\\a.exe\"\r\n",
                    kCp932, kCp932},
        WrittenCase{"kanji_pair_as_common_kanji_and_letter",
                    u"\"0\",\"莉絵\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"kanji_pair_as_kanji_outside_jis_and_letter",
                    u"\"0\",\"譬喩\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"kanji_and_kana_as_kanji_outside_jis_and_letter",
                    u"\"0\",\"辷らせ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"kanji_as_symbol_and_hangul", u"\"0\",\"箟野島\",\"C:\\Tools\\a.exe\"\r\n",
                    kCp932, kCp932},
        WrittenCase{"yu_u_as_armenian", u"\"0\",\"ﾕｳ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"na_ga_i_as_thaana", u"\"0\",\"ﾅｶﾞｲ\",\"C:\\Tools\\a.exe\"\r\n", kCp932,
                    kCp932},
        WrittenCase{"na_ki_fu_so_as_letter_and_accent", u"\"0\",\"ﾅｷﾌｿ\",\"C:\\Tools\\a.exe\"\r\n",
                    kCp932, kCp932},
        WrittenCase{"na_o_glued_to_a_word_as_rare_letter",
                    u"\"0\",\"ﾅｵtest\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"nu_ko_glued_to_a_word_as_rare_letter",
                    u"\"0\",\"ﾇｺfinal\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"tsu_ke_glued_to_a_word_as_rare_sign",
                    u"\"0\",\"dataﾂｹ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"kanji_pair_as_symbol_and_letter", u"\"0\",\"笙子\",\"C:\\Tools\\a.exe\"\r\n",
                    kCp932, kCp932},
        // The same bytes as the UTF-8 of a sign alone (½), taken for the katakana.
        WrittenCase{"tsu_su_as_one_half", u"\"0\",\"ﾂｽ\",\"C:\\Tools\\a.exe\"\r\n", kCp932, kCp932},
        WrittenCase{"one_half_alone_in_utf8", u"\"0\",\"½\",\"C:\\Tools\\a.exe\"\r\n", kUtf8,
                    kCp932}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
