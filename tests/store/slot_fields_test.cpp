/*
 * Feeds byte strings to ReadSlotFields and checks which fields come back and how far the input was
 * consumed. A table of inputs covers the field rules: quotes, blanks, commas and the three kinds
 * of line end. The other tests use generated records to check the limit of kFieldCount fields,
 * which is 40 records of three, and the count given for shorter input. The limit tests keep the
 * TextInput so that they can measure what is left unread.
 */
#include "store/slot_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace brennik {
namespace {

// Suits tests that need only the fields: the TextInput ends with the call, so a test of the
// reading position has to hold its own.
SlotFields Read(const std::string& bytes) {
    TextInput input(bytes);
    return ReadSlotFields(input);
}

struct Fields {
    const char* name;
    std::string bytes;
    std::vector<std::string> fields;  // all the fields the input holds
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a dump
// of its contents.
void PrintTo(const Fields& row, std::ostream* out) {
    *out << row.name;
}

class ReaderRule : public ::testing::TestWithParam<Fields> {};

TEST_P(ReaderRule, ReadsTheFieldsOfTheInput) {
    const SlotFields read = Read(GetParam().bytes);
    const std::vector<std::string>& expected = GetParam().fields;
    // Stops here on a wrong count, so the loop compares only fields that were read.
    ASSERT_EQ(read.count, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.bytes[i], expected[i]) << "field " << i;
    }
}

// A comma or a line end closes a field, so two commas and a line end give three empty fields and a
// blank line gives one, while blanks alone give none. A doubled quote is no escape: the field ends
// at the first one, and the text up to the next separator is dropped.
INSTANTIATE_TEST_SUITE_P(
    SlotFields, ReaderRule,
    ::testing::Values(
        Fields{
            "as_written", "\"0\",\"a\",\"b\"\r\n\"1\",\"\",\"\"\r\n", {"0", "a", "b", "1", "", ""}},
        Fields{"last_record_without_line_end", "\"0\",\"a\",\"b\"", {"0", "a", "b"}},
        Fields{"records_sharing_a_line",
               "\"0\",\"a\",\"b\",\"1\",\"c\",\"d\"\r\n",
               {"0", "a", "b", "1", "c", "d"}},
        Fields{"fields_on_lines_of_their_own", "\"0\"\r\n\"a\"\r\n\"b\"\r\n", {"0", "a", "b"}},
        Fields{"unquoted_fields", "5,abc,C:\\x y.txt\r\n", {"5", "abc", "C:\\x y.txt"}},
        Fields{"unquoted_keeps_trailing_blanks", "5 ,a b ,c\r\n", {"5 ", "a b ", "c"}},
        Fields{"blanks_before_fields_skipped", "  \"0\",\t \"a\",   b\r\n", {"0", "a", "b"}},
        Fields{"comma_inside_quotes", "\"0\",\"a,b\",\"c,d\"\r\n", {"0", "a,b", "c,d"}},
        Fields{"line_ends_inside_quotes", "\"0\",\"a\r\nb\",\"c\"", {"0", "a\r\nb", "c"}},
        Fields{"blanks_inside_quotes_kept", "\"0\",\"  a \",\"\"", {"0", "  a ", ""}},
        Fields{"lone_lf_line_ends",
               "\"0\",\"a\",\"b\"\n\"1\",\"c\",\"d\"\n",
               {"0", "a", "b", "1", "c", "d"}},
        Fields{"lone_cr_line_ends",
               "\"0\",\"a\",\"b\"\r\"1\",\"c\",\"d\"\r",
               {"0", "a", "b", "1", "c", "d"}},
        Fields{
            "text_after_closing_quote_ignored", "\"0\",\"a\"xyz,\"b\"\"c\"\r\n", {"0", "a", "b"}},
        Fields{"quote_inside_unquoted_field", "a\"b,c", {"a\"b", "c"}},
        Fields{"unclosed_quote_runs_to_the_end", "\"0\",\"abc,def\r\n", {"0", "abc,def\r\n"}},
        Fields{"empty_line_is_an_empty_field",
               "\"0\",\"a\",\"b\"\r\n\r\n\"1\"",
               {"0", "a", "b", "", "1"}},
        Fields{"empty_unquoted_fields", ",,\r\n", {"", "", ""}}, Fields{"empty_input", "", {}},
        Fields{"blanks_only", "  \t ", {}},
        Fields{"bytes_of_code_page_932",
               "\"0\",\"\x82\xA0\x81\x60\",\"\x95\x5C\"",
               {"0", "\x82\xA0\x81\x60", "\x95\x5C"}}),
    [](const ::testing::TestParamInfo<Fields>& row) { return std::string(row.param.name); });

std::string Records(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += "\"" + std::to_string(i) + "\",\"c\",\"p\"\r\n";
    }
    return bytes;
}

TEST(SlotFields, StopsAfterTheFortiethRecordWithoutReadingFurther) {
    const std::string forty = Records(40);
    // Ten more valid records come first, so it is the limit that ends the reading and not
    // malformed input.
    const std::string bytes = forty + Records(10) + std::string(1000, 'x');
    TextInput input(bytes);
    const SlotFields read = ReadSlotFields(input);
    EXPECT_EQ(read.count, kFieldCount);
    // Index 117 is the first field of the last record, as 39 * 3 = 117.
    EXPECT_EQ(read.bytes[kFieldCount - 3], "39");
    // Everything up to the closing quote of the 120th field, not one byte more.
    EXPECT_EQ(bytes.size() - input.Ahead().size(), forty.size() - 2);
}

TEST(SlotFields, StopsAtTheClosingQuoteOfTheLastFieldWhateverFollowsOnItsLine) {
    const std::string forty = Records(40);
    // Drops the final CR LF, so the text ends with the quote that closes field 120 and the x bytes
    // directly touch it.
    const std::string upToLastQuote = forty.substr(0, forty.size() - 2);
    const std::string bytes = upToLastQuote + std::string(100000, 'x') + "\r\n";
    TextInput input(bytes);
    const SlotFields read = ReadSlotFields(input);
    EXPECT_EQ(read.count, kFieldCount);
    EXPECT_EQ(read.bytes[kFieldCount - 1], "p");
    EXPECT_EQ(bytes.size() - input.Ahead().size(), upToLastQuote.size());
}

TEST(SlotFields, AShortInputCountsTheFieldsItHolds) {
    const SlotFields read = Read(Records(2) + "\"2\",\"only caption\"");
    // Two full records give 6 fields and the partial one 2 more, so the last sits at index 7.
    EXPECT_EQ(read.count, 8);
    EXPECT_EQ(read.bytes[7], "only caption");
}

}  // namespace
}  // namespace brennik
