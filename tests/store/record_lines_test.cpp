// The line rule of the settings file (store/record_lines.h) as a table: each row a text and
// the records it holds, with their three fields; and where a record stands, for a save that
// rewrites it in its place.
#include "store/record_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace brennik {
namespace {

// Checks how ReadRecordLines splits a text into records, and where it says each record stands. The
// table rows run through one parameterized test that compares record count, slot number and the
// three field texts in order. Two separate tests cover what a row does not hold: the offsets of a
// record and of its line, and the point where reading stops once the requested number of records
// is found. The tests share no state, so their order does not matter.
struct Expected {
    // The number converted from the first field, while fields[0] keeps the text it came from: "
    // 6.5 " gives slot 6 beside the text "6.5 ".
    int slot;
    std::array<std::string, 3> fields;
};

struct LineCase {
    // The name becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    // In the order of the text, not of the slots; empty where nothing in the text counts as a
    // record.
    std::vector<Expected> records;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase; without it a failure would dump the bytes of the struct.
void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

class LineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRule, ReadsTheRecordsOfTheText) {
    // No row expects more than three records, so the limit of 40 does not cut any of them short.
    const RecordLines read = ReadRecordLines(GetParam().text, 40);
    const std::vector<Expected>& expected = GetParam().records;
    // Stops the test on a wrong count, since the loop below indexes both vectors with the same i.
    ASSERT_EQ(read.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.records[i].slot, expected[i].slot) << "record " << i;
        EXPECT_EQ(read.records[i].fields, expected[i].fields) << "record " << i;
    }
}

// Line ends count by what surrounds them. After "12","a" a line "13","c","d" starts a new record
// and leaves the third field of 12 empty, yet after "0" alone a line holding just "5" is taken as
// the second field. A comma at the end of a line gives an empty field, so "0","a", is complete and
// the "b" below it is dropped.
INSTANTIATE_TEST_SUITE_P(
    RecordLines, LineRule,
    ::testing::Values(
        // As the panel writes them, and the field stream read them.
        LineCase{"as_written",
                 "\"0\",\"a\",\"b\"\r\n\"1\",\"\",\"\"\r\n",
                 {{0, {"0", "a", "b"}}, {1, {"1", "", ""}}}},
        LineCase{"last_record_without_line_end", "\"0\",\"a\",\"b\"", {{0, {"0", "a", "b"}}}},
        LineCase{"records_sharing_a_line",
                 "\"0\",\"a\",\"b\",\"1\",\"c\",\"d\"\r\n",
                 {{0, {"0", "a", "b"}}, {1, {"1", "c", "d"}}}},
        LineCase{"fields_on_lines_of_their_own",
                 "\"0\"\r\n\"a\"\r\n\"b\"\r\n\"1\",\"c\",\"d\"\r\n",
                 {{0, {"0", "a", "b"}}, {1, {"1", "c", "d"}}}},
        LineCase{
            "a_record_going_on_after_a_comma", "\"0\",\"a\",\r\n\"b\"\r\n", {{0, {"0", "a", ""}}}},
        LineCase{"unquoted_fields", "5,abc,C:\\x y.txt\r\n", {{5, {"5", "abc", "C:\\x y.txt"}}}},
        LineCase{"unquoted_keeps_trailing_blanks", "5 ,a b ,c\r\n", {{5, {"5 ", "a b ", "c"}}}},
        LineCase{
            "blanks_before_fields_skipped", "  \"0\",\t \"a\",   b\r\n", {{0, {"0", "a", "b"}}}},
        LineCase{"comma_inside_quotes", "\"0\",\"a,b\",\"c,d\"\r\n", {{0, {"0", "a,b", "c,d"}}}},
        LineCase{"line_end_inside_quotes", "\"0\",\"a\r\nb\",\"c\"", {{0, {"0", "a\r\nb", "c"}}}},
        LineCase{"lone_lf_and_cr_line_ends",
                 "\"0\",\"a\",\"b\"\n\"1\",\"c\",\"d\"\r\"2\",\"e\",\"f\"",
                 {{0, {"0", "a", "b"}}, {1, {"1", "c", "d"}}, {2, {"2", "e", "f"}}}},
        LineCase{"text_after_closing_quote_ignored",
                 "\"0\",\"a\"xyz,\"b\"c\r\n",
                 {{0, {"0", "a", "b"}}}},
        LineCase{"quote_inside_unquoted_field", "1,a\"b,c", {{1, {"1", "a\"b", "c"}}}},
        LineCase{"slot_number_rounded_and_blanked",
                 " 6.5 ,a,b\r\n\" 07 \",c,d\r\n",
                 {{6, {"6.5 ", "a", "b"}}, {7, {" 07 ", "c", "d"}}}},
        LineCase{"bytes_of_code_page_932",
                 "\"0\",\"\x82\xA0\x81\x60\",\"\x95\x5C\"",
                 {{0, {"0", "\x82\xA0\x81\x60", "\x95\x5C"}}}},
        // Doubled quotes inside a quoted field are one quotation mark.
        LineCase{"doubled_quotes",
                 "\"0\",\"Say \"\"hi\"\"\",\"\"\"q\"\".txt\"\r\n",
                 {{0, {"0", "Say \"hi\"", "\"q\".txt"}}}},
        // Lines that are no record are read as nothing.
        LineCase{"blank_lines_and_blanks",
                 "\r\n \t\r\n\"0\",\"a\",\"b\"\r\n\r\n\n\"1\",\"c\",\"d\"",
                 {{0, {"0", "a", "b"}}, {1, {"1", "c", "d"}}}},
        LineCase{"comment_and_header",
                 "# buttons\r\nid,caption,path\r\n\"3\",\"a\",\"b\"\r\n# end\r\n",
                 {{3, {"3", "a", "b"}}}},
        LineCase{"first_field_no_slot_number",
                 "40,a,b\r\n-1,c,d\r\nx,e,f\r\n,g,h\r\n\"1\",\"i\",\"j\"\r\n",
                 {{1, {"1", "i", "j"}}}},
        LineCase{"empty_input", "", {}}, LineCase{"blanks_only", "  \t \r\n", {}},
        // Fields after the third are kept and ignored; fewer than three read as empty.
        LineCase{"trailing_comma",
                 "\"9\",\"a\",\"b\",\r\n\"10\",\"c\",\"d\"\r\n",
                 {{9, {"9", "a", "b"}}, {10, {"10", "c", "d"}}}},
        LineCase{"four_fields",
                 "\"12\",\"a\",\"b\",\"spare\"\r\n\"13\",\"c\",\"d\"\r\n",
                 {{12, {"12", "a", "b"}}, {13, {"13", "c", "d"}}}},
        LineCase{"fourth_field_a_number_without_comma",
                 "\"12\",\"a\",\"b\",\"5\"\r\n",
                 {{12, {"12", "a", "b"}}}},
        LineCase{"spreadsheet_empty_columns",
                 "0,a,C:\\a.xls,,\r\n1,b,C:\\b.xls,,\r\n",
                 {{0, {"0", "a", "C:\\a.xls"}}, {1, {"1", "b", "C:\\b.xls"}}}},
        LineCase{"two_fields_then_a_record",
                 "\"12\",\"a\"\r\n\"13\",\"c\",\"d\"\r\n",
                 {{12, {"12", "a", ""}}, {13, {"13", "c", "d"}}}},
        LineCase{"two_fields_then_a_blank_line",
                 "\"12\",\"a\"\r\n\r\n\"b\"\r\n",
                 {{12, {"12", "a", ""}}}},
        LineCase{"one_field_then_a_number_alone_is_its_caption",
                 "\"0\"\r\n\"5\"\r\n\"b\"\r\n",
                 {{0, {"0", "5", "b"}}}},
        // A quotation mark never closed ends with its line where a record follows.
        LineCase{"unclosed_quote_before_a_record",
                 "\"20\",\"c20\",\"p20\r\n\"21\",\"c21\",\"p21\"\r\n",
                 {{20, {"20", "c20", "p20"}}, {21, {"21", "c21", "p21"}}}},
        LineCase{"unclosed_quote_at_the_end", "\"0\",\"abc,def\r\n", {{0, {"0", "abc,def", ""}}}},
        LineCase{"control_characters_kept",
                 "\"0\",\"a\fb\",\"\x01p\"\r\n",
                 {{0, {"0", "a\fb", "\x01p"}}}}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

// Where records stand: the span of their fields, the start of their line, and the end of
// the line they end on.
TEST(RecordLines, ARecordsSpanIsItsFieldsAndItsLineTheWholeLine) {
    // The offsets: "# note" and its line end take 0 to 7, record 0 begins at 10 after two blanks
    // and ends at 22, its line ends at 26, and the whole text is 50 long.
    const std::string text =
        "# note\r\n  \"0\",\"a\",\"b\" ,x\r\n\"1\",\"c\",\"d\",\"2\",\"e\",\"f\"\n";
    const RecordLines read = ReadRecordLines(text, 40);
    ASSERT_EQ(read.records.size(), 3u);
    const RecordLine& zero = read.records[0];
    EXPECT_EQ(zero.lineStart, 8u);
    // The span leaves out the blanks before the first field but takes the one after the closing
    // quote, up to the comma; the extra field x lies outside it.
    EXPECT_EQ(text.substr(zero.begin, zero.end - zero.begin), "\"0\",\"a\",\"b\" ");
    // The line end itself belongs to the line, so lineEnd is where the next line starts.
    EXPECT_EQ(zero.lineEnd, text.find("\"1\""));
    const RecordLine& two = read.records[2];
    EXPECT_EQ(text.substr(two.begin, two.end - two.begin), "\"2\",\"e\",\"f\"");
    // Records on one line share lineStart and lineEnd; replacing that whole range for one of them
    // would take the other along.
    EXPECT_EQ(two.lineStart, read.records[1].lineStart);
    EXPECT_EQ(two.lineEnd, text.size());
    EXPECT_EQ(read.records[1].lineEnd, text.size());
}

TEST(RecordLines, StopsAfterTheRecordsAskedFor) {
    std::string text;
    // The numbers restart at 0 after 39, so the last ten records are as valid as the first forty
    // and only the limit can stop the reading.
    for (int i = 0; i < 50; ++i) {
        text += "\"" + std::to_string(i % 40) + "\",\"c\",\"p\"\r\n";
    }
    const RecordLines read = ReadRecordLines(text, 40);
    EXPECT_EQ(read.records.size(), 40u);
    // Searching from 1 passes over the "0" that opens the text and finds the 41st record, at 10 *
    // 13 + 30 * 14 = 550. So end lies just past the line of the last record read.
    EXPECT_EQ(read.end, text.find("\"0\"", 1));
}

}  // namespace
}  // namespace brennik
