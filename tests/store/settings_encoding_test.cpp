// Which encoding a settings file without a byte-order mark is read in.
#include "store/settings_encoding.h"

#include <gtest/gtest.h>

#include <optional>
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

// Files of one record written in one encoding, and the encoding they are read in.
struct WrittenCase {
    const char* name;
    std::u16string caption;
    std::u16string path;
    Encoding writtenIn;
    Encoding read;
};

void PrintTo(const WrittenCase& row, std::ostream* out) {
    *out << row.name;
}

class WrittenDetection : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenDetection, ReadsTheEncodingTheTextMakesMoreJapanese) {
    const std::u16string record =
        u"\"0\",\"" + GetParam().caption + u"\",\"" + GetParam().path + u"\"\r\n";
    const std::optional<std::string> bytes = EncodeField(record, GetParam().writtenIn);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(UnmarkedEncoding(*bytes), GetParam().read);
}

constexpr Encoding kUtf8 = Encoding::Utf8;
constexpr Encoding kCp932 = Encoding::Cp932;

// UTF-8 holding one character outside Japanese text, once read as code page 932 whole.
INSTANTIATE_TEST_SUITE_P(
    StoreUtf8WithOddCharacter, WrittenDetection,
    ::testing::Values(
        WrittenCase{"e_acute", u"見積書", u"C:\\資料\\見積書.xlsx\"\r\n\"1\",\"Café メニュー\",\"",
                    kUtf8, kUtf8},
        WrittenCase{"u_umlaut", u"Müller 様", u"", kUtf8, kUtf8},
        WrittenCase{"yen_sign", u"会費 ¥1,000", u"", kUtf8, kUtf8},
        WrittenCase{"no_break_space", u"見積\u00A0書", u"", kUtf8, kUtf8},
        WrittenCase{"registered_sign", u"Brennik® 設定", u"", kUtf8, kUtf8},
        WrittenCase{"one_half", u"½ 計画", u"", kUtf8, kUtf8},
        WrittenCase{"superscript_two", u"面積 m²", u"", kUtf8, kUtf8},
        WrittenCase{"emoji", u"📁 資料", u"", kUtf8, kUtf8},
        // Without Japanese text: a Latin letter inside its word, a sign beside its number.
        WrittenCase{"latin_word_alone", u"Café", u"C:\\Café\\menu.docx", kUtf8, kUtf8},
        WrittenCase{"yen_sign_with_its_number_alone", u"¥1,000", u"", kUtf8, kUtf8},
        WrittenCase{"letter_decomposed", u"Cafe\u0301s", u"", kUtf8, kUtf8},
        WrittenCase{"emoji_glued_to_a_latin_word", u"☕Zürich", u"", kUtf8, kUtf8}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

// The Greek and Cyrillic letters and the Latin-1 signs of JIS X 0208 in UTF-8 Japanese text.
INSTANTIATE_TEST_SUITE_P(
    StoreUtf8WithJisLetters, WrittenDetection,
    ::testing::Values(WrittenCase{"greek_small", u"γ線量計", u"", kUtf8, kUtf8},
                      WrittenCase{"greek_capital", u"Ω 抵抗", u"", kUtf8, kUtf8},
                      WrittenCase{"cyrillic", u"ロシア語 Жд", u"", kUtf8, kUtf8},
                      WrittenCase{"plus_minus", u"誤差 ±5%", u"", kUtf8, kUtf8},
                      WrittenCase{"degree", u"温度 25°C", u"", kUtf8, kUtf8},
                      WrittenCase{"section_and_pilcrow", u"規約 §3 ¶2", u"", kUtf8, kUtf8},
                      WrittenCase{"times_and_divide", u"計算 2×3÷6", u"", kUtf8, kUtf8},
                      // Its code page 932 reading holds no byte that is no character: a lone
                      // half-width katakana among kanji is what tells.
                      WrittenCase{"greek_after_a_rare_kanji", u"鰊α", u"C:\\Tools\\a.exe", kUtf8,
                                  kUtf8}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

// Code page 932 whose bytes are also well-formed UTF-8, once read as UTF-8: half-width
// katakana pairs that read as a Greek or Cyrillic letter or a Latin-1 sign, two kanji that
// read as a kanji or symbol and a letter.
INSTANTIATE_TEST_SUITE_P(
    StoreCp932ValidAsUtf8, WrittenDetection,
    ::testing::Values(
        WrittenCase{"mi_su_as_cyrillic", u"ﾐｽ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"ho_shi_as_greek", u"ﾎｼ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"tsu_ka_as_pilcrow", u"ﾂｶ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"te_ki_as_divide", u"ﾃｷ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"kanji_pair_as_kanji_and_letter", u"菫色", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"kanji_pair_as_common_kanji_and_letter", u"莉絵", u"C:\\Tools\\a.exe", kCp932,
                    kCp932},
        WrittenCase{"kanji_pair_as_kanji_outside_jis_and_letter", u"譬喩", u"C:\\Tools\\a.exe",
                    kCp932, kCp932},
        WrittenCase{"kanji_and_kana_as_kanji_outside_jis_and_letter", u"辷らせ",
                    u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"kanji_as_symbol_and_hangul", u"箟野島", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"yu_u_as_armenian", u"ﾕｳ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"na_ga_i_as_thaana", u"ﾅｶﾞｲ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"na_ki_fu_so_as_letter_and_accent", u"ﾅｷﾌｿ", u"C:\\Tools\\a.exe", kCp932,
                    kCp932},
        WrittenCase{"na_o_glued_to_a_word_as_rare_letter", u"ﾅｵtest", u"C:\\Tools\\a.exe", kCp932,
                    kCp932},
        WrittenCase{"nu_ko_glued_to_a_word_as_rare_letter", u"ﾇｺfinal", u"C:\\Tools\\a.exe", kCp932,
                    kCp932},
        WrittenCase{"tsu_ke_glued_to_a_word_as_rare_sign", u"dataﾂｹ", u"C:\\Tools\\a.exe", kCp932,
                    kCp932},
        WrittenCase{"kanji_pair_as_symbol_and_letter", u"笙子", u"C:\\Tools\\a.exe", kCp932,
                    kCp932},
        // The same bytes as the UTF-8 of a sign alone (½), taken for the katakana.
        WrittenCase{"tsu_su_as_one_half", u"ﾂｽ", u"C:\\Tools\\a.exe", kCp932, kCp932},
        WrittenCase{"one_half_alone_in_utf8", u"½", u"C:\\Tools\\a.exe", kUtf8, kCp932}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
