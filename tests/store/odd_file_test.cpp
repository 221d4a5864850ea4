// Settings files as their users edit them by hand, in any text editor or a spreadsheet:
// one odd line (a trailing comma, a blank line, a comment, a header, a record of two or
// four fields, a control character, doubled quotes) hides no other record; a swap
// changes the two swapped records and no other byte; a save with nothing changed writes
// nothing at all.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store/slots.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"

namespace brennik {
namespace {

using test::Cp932;
using test::Record;

std::string Number(int slot) {
    return std::to_string(slot);
}
std::u16string Caption(int slot) {
    const std::string n = Number(slot);
    return u"項目" + std::u16string(n.begin(), n.end());
}
std::u16string PathOf(int slot) {
    const std::string n = Number(slot);
    return u"C:\\書類\\資料" + std::u16string(n.begin(), n.end()) + u".xlsx";
}

// Slot slot's record, three quoted fields; Body without its line end; Moved with the
// caption and path of slot from, as a swap writes it.
std::string Body(int slot) {
    return Record(Number(slot), Cp932(Caption(slot)), Cp932(PathOf(slot)), "");
}
std::string Line(int slot) {
    return Body(slot) + "\r\n";
}
std::string MovedBody(int slot, int from) {
    return Record(Number(slot), Cp932(Caption(from)), Cp932(PathOf(from)), "");
}
std::string Moved(int slot, int from) {
    return MovedBody(slot, from) + "\r\n";
}
std::string Lines(int from, int to) {
    std::string bytes;
    for (int slot = from; slot < to; ++slot) {
        bytes += Line(slot);
    }
    return bytes;
}
// The file as a spreadsheet saves it as CSV, with two empty columns after the path.
std::string Unquoted(int slot) {
    return Number(slot) + "," + Cp932(Caption(slot)) + "," + Cp932(PathOf(slot)) + ",,\r\n";
}
std::string Spreadsheet() {
    std::string bytes;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        bytes += Unquoted(slot);
    }
    return bytes;
}

// Bytes of the file replaced (the first place they stand) by a save.
struct Edit {
    std::string from;
    std::string to;
};

struct OddCase {
    const char* name;
    std::string bytes;
    // Slots that show another caption or path than 項目N and its path.
    std::vector<std::pair<int, std::u16string>> captions;
    std::vector<std::pair<int, std::u16string>> paths;
    int a;  // the slots swapped
    int b;
    std::vector<Edit> saved;  // the file after the swap's save
};

void PrintTo(const OddCase& row, std::ostream* out) {
    *out << row.name;
}

std::u16string Expected(const std::vector<std::pair<int, std::u16string>>& changed, int slot,
                        std::u16string standard) {
    for (const auto& [at, text] : changed) {
        if (at == slot) {
            return text;
        }
    }
    return standard;
}

class OddFile : public ::testing::TestWithParam<OddCase> {
protected:
    void Load() { ASSERT_TRUE(LoadSlots(table, settings.path()).ok()); }
    std::u16string ShownCaption(int slot) const {
        return Expected(GetParam().captions, slot, Caption(slot));
    }
    std::u16string ShownPath(int slot) const {
        return Expected(GetParam().paths, slot, PathOf(slot));
    }

    test::SettingsFolder settings;
    Module1 table;
};

TEST_P(OddFile, ShowsEveryRecord) {
    settings.Write(GetParam().bytes);
    Load();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(test::Shown(table, slot), ShownCaption(slot)) << "slot " << slot;
        EXPECT_EQ(table.ShownPath[static_cast<std::size_t>(slot)], ShownPath(slot))
            << "slot " << slot;
    }
}

TEST_P(OddFile, ASwapRewritesTheTwoRecordsAndKeepsEveryOtherByte) {
    const OddCase& row = GetParam();
    settings.Write(row.bytes);
    Load();
    SwapSlots(table, static_cast<std::int16_t>(row.a), static_cast<std::int16_t>(row.b));
    ASSERT_TRUE(SaveSlots(table).ok());
    std::string expected = row.bytes;
    for (const Edit& edit : row.saved) {
        const std::size_t at = expected.find(edit.from);
        ASSERT_NE(at, std::string::npos) << edit.from;
        expected.replace(at, edit.from.size(), edit.to);
    }
    EXPECT_EQ(settings.Bytes(), expected);
    Module1 reread;
    ASSERT_TRUE(LoadSlots(reread, settings.path()).ok());
    EXPECT_EQ(test::Shown(reread, row.a), ShownCaption(row.b));
    EXPECT_EQ(test::Shown(reread, row.b), ShownCaption(row.a));
    EXPECT_EQ(reread.ShownPath[static_cast<std::size_t>(row.a)], ShownPath(row.b));
    EXPECT_EQ(reread.ShownCaption, table.ShownCaption) << "the panel shows what it wrote";
}

// Nothing changed, or changed and changed back: the file keeps its bytes and its time.
TEST_P(OddFile, ASaveWithNothingChangedWritesNothing) {
    const OddCase& row = GetParam();
    settings.Write(row.bytes);
    settings.Backdate();
    const auto time = settings.Time();
    settings.Remember();
    Load();
    ASSERT_TRUE(SaveSlots(table).ok());
    for (int round = 0; round < 2; ++round) {
        SwapSlots(table, static_cast<std::int16_t>(row.a), static_cast<std::int16_t>(row.b));
    }
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(), row.bytes);
    EXPECT_EQ(settings.Time(), time);
    EXPECT_FALSE(settings.Rewritten());
}

const std::string kDoubled = Cp932(u"Say \"\"hi\"\" 見積");

const OddCase kOddFiles[] = {
    {"trailing_comma",
     Lines(0, 9) + Body(9) + ",\r\n" + Lines(10, 40),
     {},
     {},
     9,
     10,
     {{Body(9) + ",", MovedBody(9, 10) + ","}, {Line(10), Moved(10, 9)}}},
    {"blank_line",
     Lines(0, 20) + "\r\n" + Lines(20, 40),
     {},
     {},
     19,
     20,
     {{Line(19), Moved(19, 20)}, {Line(20), Moved(20, 19)}}},
    {"line_of_blanks",
     Lines(0, 20) + " \t \r\n" + Lines(20, 40),
     {},
     {},
     19,
     20,
     {{Line(19), Moved(19, 20)}, {Line(20), Moved(20, 19)}}},
    {"comment_line",
     Lines(0, 6) + Cp932(u"# 経理部のボタン") + "\r\n" + Lines(6, 40),
     {},
     {},
     5,
     6,
     {{Line(5), Moved(5, 6)}, {Line(6), Moved(6, 5)}}},
    {"record_of_two_fields",
     Lines(0, 12) + "\"12\",\"" + Cp932(Caption(12)) + "\"\r\n" + Lines(13, 40),
     {},
     {{12, u""}},
     12,
     13,
     {{"\"12\",\"" + Cp932(Caption(12)) + "\"\r\n", Moved(12, 13)},
      {Line(13), Record("13", Cp932(Caption(12)), "")}}},
    {"record_of_four_fields",
     Lines(0, 12) + Body(12) + "," + Cp932(u"\"予備\"") + "\r\n" + Lines(13, 40),
     {},
     {},
     12,
     13,
     {{Body(12) + ",", MovedBody(12, 13) + ","}, {Line(13), Moved(13, 12)}}},
    {"spreadsheet_csv_with_empty_columns",
     Spreadsheet(),
     {},
     {},
     3,
     30,
     {{Unquoted(3), MovedBody(3, 30) + ",,\r\n"}, {Unquoted(30), MovedBody(30, 3) + ",,\r\n"}}},
    {"header_line",
     "id,caption,path\r\n" + Lines(0, 40),
     {},
     {},
     0,
     39,
     {{Line(0), Moved(0, 39)}, {Line(39), Moved(39, 0)}}},
    {"form_feed_in_a_caption",
     Lines(0, 7) + Record("7", Cp932(Caption(7)) + "\f", Cp932(PathOf(7))) + Lines(8, 40),
     {{7, Caption(7) + u"\f"}},  // kept as read; the panel shows it as a mark
     {},
     7,
     8,
     {{Record("7", Cp932(Caption(7)) + "\f", Cp932(PathOf(7))), Moved(7, 8)},
      {Line(8), Record("8", Cp932(Caption(7)) + "\f", Cp932(PathOf(7)))}}},
    {"delete_in_a_caption",
     Lines(0, 7) + Record("7", Cp932(Caption(7)) + "\x7F", Cp932(PathOf(7))) + Lines(8, 40),
     {{7, Caption(7) + u"\x7F"}},  // kept as read; the panel shows it as a mark
     {},
     7,
     8,
     {{Record("7", Cp932(Caption(7)) + "\x7F", Cp932(PathOf(7))), Moved(7, 8)},
      {Line(8), Record("8", Cp932(Caption(7)) + "\x7F", Cp932(PathOf(7)))}}},
    {"control_character_in_a_path",
     Lines(0, 7) + Record("7", Cp932(Caption(7)), "\x01" + Cp932(PathOf(7))) + Lines(8, 40),
     {},
     {{7, u"\x01" + PathOf(7)}},
     7,
     8,
     {{Record("7", Cp932(Caption(7)), "\x01" + Cp932(PathOf(7))), Moved(7, 8)},
      {Line(8), Record("8", Cp932(Caption(7)), "\x01" + Cp932(PathOf(7)))}}},
    {"blank_first_line",
     "\r\n" + Lines(0, 40),
     {},
     {},
     0,
     1,
     {{Line(0), Moved(0, 1)}, {Line(1), Moved(1, 0)}}},
    {"doubled_quotes",
     Lines(0, 4) + Record("4", kDoubled, Cp932(PathOf(4))) + Lines(5, 40),
     {{4, u"Say \"hi\" 見積"}},
     {},
     4,
     5,
     {{Record("4", kDoubled, Cp932(PathOf(4))), Moved(4, 5)},
      {Line(5), Record("5", kDoubled, Cp932(PathOf(4)))}}},
};

INSTANTIATE_TEST_SUITE_P(Store, OddFile, ::testing::ValuesIn(kOddFiles),
                         [](const ::testing::TestParamInfo<OddCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace brennik
