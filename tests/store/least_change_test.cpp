// The least change of a save as a table: each row a settings file, the user's gestures and
// the file after the save, byte for byte. Only the records of the slots whose caption or
// path changed are written, each where the record showing on the slot stands, or for a
// slot that no record names after the line of the nearest lower slot's record; every other
// byte stays where it is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"

namespace brennik {
namespace {

using test::Record;

// Swap uses a and b, Clear only a, Drop a and path. A Drop row still has to give b, as the 0 in
// {Gesture::Drop, 3, 0, u"new.txt"}, because the fields are filled in order.
struct Gesture {
    enum { Swap, Clear, Drop } what;
    int a;
    int b = 0;
    std::u16string path = {};
};

struct ChangeCase {
    const char* name;
    std::string before;
    std::vector<Gesture> gestures;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChangeCase; without it a failure would not show the row by its name.
void PrintTo(const ChangeCase& row, std::ostream* out) {
    *out << row.name;
}

// Ends the record with a bare line feed, for the rows in which a save must follow the line ends it
// finds.
std::string Lf(std::string_view id, std::string_view caption, std::string_view path) {
    return Record(id, caption, path, "\n");
}

class LeastChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(LeastChange, ASaveWritesTheChangedRecordsAndKeepsEveryOtherByte) {
    test::SettingsFolder settings;
    settings.Write(GetParam().before);
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    for (const Gesture& gesture : GetParam().gestures) {
        const auto a = static_cast<std::int16_t>(gesture.a);
        if (gesture.what == Gesture::Swap) {
            SwapSlots(table, a, static_cast<std::int16_t>(gesture.b));
        } else if (gesture.what == Gesture::Clear) {
            ClearSlot(table, a);
        } else {
            // The caption is expected to be the file's name without its extension: new.txt dropped
            // on slot 3 gives caption new and path new.txt.
            ASSERT_TRUE(RegisterDroppedFile(table, a, test::FakeDrop(true, {gesture.path})).ok());
        }
    }
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(), GetParam().after);
    // Equal bytes show only that the row was met; reading them into a fresh table shows that they
    // also mean what the panel displays.
    Module1 reread;
    ASSERT_TRUE(LoadSlots(reread, settings.path()).ok());
    EXPECT_EQ(reread.ShownCaption, table.ShownCaption) << "the file reads as the panel shows it";
    EXPECT_EQ(reread.ShownPath, table.ShownPath);
}

// The blanks around the quotes would be lost if a save reformatted lines it has no change for.
// This must stand above kChanges, whose first row copies it, because such objects are initialized
// in the order of their definitions.
const std::string kOdd = " \"4\" , \"c4\" ,\"p4\"\n";

// A slot that a gesture empties keeps its record, with two empty fields, and a filled slot without
// a record gets a new one. With records 0 and 9, swapping 0 with 2 and 9 with 1 fills slots 2 and
// 1; record 0 is the nearest lower one for both, so they follow it as 1, then 2. Slot 1 in a file
// of records 5 and 6 has no lower one, so its record goes before record 5 but after the header.
const ChangeCase kChanges[] = {
    {"a_swap_keeps_the_files_line_ends_and_odd_lines",
     Lf("0", "a", "pa") + Lf("1", "b", "pb") + "# note\n" + kOdd,
     {{Gesture::Swap, 0, 1}},
     Lf("0", "b", "pb") + Lf("1", "a", "pa") + "# note\n" + kOdd},
    {"the_later_twin_is_rewritten_the_earlier_stays",
     Record("3", "a", "pa") + Record("4", "x", "px") + Record("3", "b", "pb"),
     {{Gesture::Clear, 3}},
     Record("3", "a", "pa") + Record("4", "x", "px") + Record("3", "", "")},
    {"a_slot_no_record_names_goes_after_the_nearest_lower_slot",
     Record("0", "a", "pa") + Record("2", "b", "pb") + Record("5", "c", "pc"),
     {{Gesture::Swap, 5, 3}},
     Record("0", "a", "pa") + Record("2", "b", "pb") + Record("3", "c", "pc") +
         Record("5", "", "")},
    {"without_a_lower_slot_before_the_first_record",
     "id,caption,path\r\n" + Record("5", "c", "pc") + Record("6", "d", "pd"),
     {{Gesture::Swap, 6, 1}},
     "id,caption,path\r\n" + Record("1", "d", "pd") + Record("5", "c", "pc") + Record("6", "", "")},
    {"two_new_records_after_one_line_in_slot_order",
     Record("0", "a", "pa") + Record("9", "b", "pb"),
     {{Gesture::Swap, 0, 2}, {Gesture::Swap, 9, 1}},
     Record("0", "", "") + Record("1", "b", "pb") + Record("2", "a", "pa") + Record("9", "", "")},
    {"a_record_sharing_a_line_is_rewritten_in_it",
     "\"0\",\"a\",\"b\",\"1\",\"c\",\"d\"\r\n",
     {{Gesture::Swap, 1, 2}},
     "\"0\",\"a\",\"b\",\"1\",\"\",\"\"\r\n" + Record("2", "c", "d")},
    {"a_record_over_several_lines_becomes_one",
     "\"0\"\r\n\"a\"\r\n\"b\"\r\n" + Record("1", "c", "d"),
     {{Gesture::Swap, 0, 1}},
     Record("0", "c", "d") + Record("1", "a", "b")},
    {"a_last_line_without_a_line_end_keeps_none",
     Record("0", "a", "b") + Record("1", "c", "d", ""),
     {{Gesture::Swap, 1, 2}},
     Record("0", "a", "b") + Record("1", "", "") + Record("2", "c", "d", "")},
    {"a_new_line_takes_the_line_end_before_it",
     Lf("0", "a", "b") + Lf("5", "c", "d"),
     {{Gesture::Swap, 5, 6}},
     Lf("0", "a", "b") + Lf("5", "", "") + Lf("6", "c", "d")},
    {"fields_after_the_third_stay",
     "\"2\",\"a\",\"b\"x,\"spare\"\r\n" + Record("3", "c", "d"),
     {{Gesture::Swap, 2, 3}},
     "\"2\",\"c\",\"d\",\"spare\"\r\n" + Record("3", "a", "b")},
    {"a_file_of_more_than_forty_records_is_not_trimmed",
     test::NumberedFile() + Record("5", "extra", "e") + "notes\r\n",
     {{Gesture::Swap, 2, 3}},
     [] {
         std::string bytes = test::NumberedFile();
         const std::string two = Record("2", "c2", "p2") + Record("3", "c3", "p3");
         // Records 2 and 3 are adjacent, so one replacement covers both. Were the text not there,
         // find would return npos and replace would throw std::out_of_range while the table is
         // being built.
         bytes.replace(bytes.find(two), two.size(),
                       Record("2", "c3", "p3") + Record("3", "c2", "p2"));
         return bytes + Record("5", "extra", "e") + "notes\r\n";
     }()},
    {"a_cleared_slot_that_no_record_names_writes_nothing",
     Record("0", "a", "b") + "# kept\r\n",
     {{Gesture::Clear, 4}, {Gesture::Swap, 7, 8}},
     Record("0", "a", "b") + "# kept\r\n"},
    {"a_drop_and_a_swap_each_write_their_own",
     Record("0", "a", "pa") + Record("1", "b", "pb"),
     {{Gesture::Swap, 0, 1}, {Gesture::Drop, 3, 0, u"new.txt"}},
     Record("0", "b", "pb") + Record("1", "a", "pa") + Record("3", "new", "new.txt")},
};

INSTANTIATE_TEST_SUITE_P(Store, LeastChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& row) {
                             return std::string(row.param.name);
                         });

// Only the first 40 records are read: a record added to a file of 40 (a slot named twice)
// would push the last one out of them, so the save is refused and the file kept.
TEST(LeastChangeLimit, ARecordThatWouldHideAnotherIsRefused) {
    test::SettingsFolder settings;
    std::string bytes = test::NumberedFile();
    const std::string seven = Record("7", "c7", "p7");
    // The file still has 40 records, but slot 6 now has two and slot 7 has none.
    bytes.replace(bytes.find(seven), seven.size(), Record("6", "twin", "t"));
    settings.Write(bytes);
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    EXPECT_EQ(test::Shown(table, 7), u"");
    // Slot 7 now needs a record of its own, which would be the 41st and push slot 39's out of
    // those that are read.
    SwapSlots(table, 6, 7);
    const Status status = SaveSlots(table);
    EXPECT_EQ(status.kind(), ErrorKind::CannotStore);
    EXPECT_NE(status.message().find(settings.path()), std::u16string::npos);
    EXPECT_EQ(settings.Bytes(), bytes);
    // The refused change stays marked, so the table still knows that slot 7 differs from the file.
    EXPECT_TRUE(table.ChangedInPanel[7]);
}

}  // namespace
}  // namespace brennik
