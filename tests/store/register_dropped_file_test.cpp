#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/app_folder.h"
#include "store/dropped_caption.h"
#include "store/settings_location.h"
#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"

namespace brennik {
namespace {

using test::FakeDrop;
using test::Record;

struct CaptionCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique in the suite and made
    // of letters, digits and underscores.
    const char* name;
    std::u16string path;
    std::u16string caption;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside CaptionCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const CaptionCase& row, std::ostream* out) {
    *out << row.name;
}

class CaptionRule : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionRule, TakesTheNameBetweenTheLastSeparatorAndTheLastDot) {
    EXPECT_EQ(DroppedFileCaption(GetParam().path, u'\\'), GetParam().caption);
    // The separator is an argument and not taken from the system, so each path is tried in both
    // forms on every platform.
    std::u16string slashed = GetParam().path;
    std::replace(slashed.begin(), slashed.end(), u'\\', u'/');
    EXPECT_EQ(DroppedFileCaption(slashed, u'/'), GetParam().caption);
}

// A dot counts only after the last separator and not as the name's first character:
// "D:\work.old\readme" gives readme and ".profile" stays whole, while ".config.txt" loses just
// ".txt".
INSTANTIATE_TEST_SUITE_P(
    DroppedFileCaption, CaptionRule,
    ::testing::Values(CaptionCase{"program", u"C:\\Tools\\calc.exe", u"calc"},
                      CaptionCase{"several_dots", u"D:\\Docs\\report.final.xls", u"report.final"},
                      CaptionCase{"dot_in_folder", u"D:\\work.old\\memo.txt", u"memo"},
                      CaptionCase{"ends_in_dot", u"C:\\Data\\note.", u"note"},
                      CaptionCase{"only_dot_first", u"C:\\Data\\.profile", u".profile"},
                      CaptionCase{"dot_first_and_extension", u"C:\\Data\\.config.txt", u".config"},
                      CaptionCase{"no_separator", u"memo.txt", u"memo"},
                      CaptionCase{"japanese", u"C:\\書類\\報告①.xls", u"報告①"},
                      CaptionCase{"no_extension", u"C:\\Data\\readme", u"readme"},
                      CaptionCase{"dot_only_in_folder", u"D:\\work.old\\readme", u"readme"},
                      CaptionCase{"folder", u"C:\\Data\\Fotos", u"Fotos"}),
    [](const ::testing::TestParamInfo<CaptionCase>& row) { return std::string(row.param.name); });

class RegisterDroppedFileTest : public ::testing::Test {
protected:
    RegisterDroppedFileTest() {
        settings.Write(test::NumberedFile());
        table.SettingsPath = settings.path();
        test::ShowEverywhere(table, u"before");
    }

    // A path in a folder, with the system's separator.
    static std::u16string PathOf(const std::u16string& name) {
        return std::u16string(u"docs") + platform::PathSeparator() + u"sub" +
               platform::PathSeparator() + name;
    }
    // The panel reads the file as it starts with it.
    void ReadFile() { ASSERT_TRUE(LoadSlots(table, settings.path()).ok()); }
    Status Drop(std::int16_t index, const std::vector<std::u16string>& paths,
                bool offersFiles = true) {
        return RegisterDroppedFile(table, index, FakeDrop(offersFiles, paths));
    }

    test::SettingsFolder settings;
    Module1 table;
};

TEST_F(RegisterDroppedFileTest, TheFirstDroppedFileBecomesTheSlotsRecordAtOnce) {
    const std::u16string path = PathOf(u"報告①.xls");
    ReadFile();
    ASSERT_TRUE(Drop(12, {path, PathOf(u"other.txt")}).ok());
    EXPECT_EQ(test::Shown(table, 12), u"報告①");
    EXPECT_EQ(test::Shown(table, 13), u"c13") << "the other slots show what the file holds";
    EXPECT_EQ(table.SlotCaption[12], u"報告①");
    EXPECT_EQ(table.SlotPath[12], path);
    Module1 read;
    ASSERT_TRUE(LoadSlots(read, settings.path()).ok());
    EXPECT_EQ(read.SlotCaption[12], u"報告①");
    EXPECT_EQ(read.SlotPath[12], path);
    EXPECT_EQ(read.SlotCaption[13], u"c13");
}

// Normal mode is the panel's to refuse (tests/panel).
TEST_F(RegisterDroppedFileTest, NothingChangesWithoutFiles) {
    ASSERT_TRUE(Drop(3, {PathOf(u"a.txt")}, false).ok());
    ASSERT_TRUE(Drop(3, {}).ok());
    EXPECT_EQ(test::Shown(table, 3), u"before");
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

// Of several records with the slot's number, the one loading shows on the slot (the last)
// is the slot's; the drop writes the slot's record in its place and leaves every other
// byte, the earlier twins included.
TEST_F(RegisterDroppedFileTest, TheSlotsRecordIsTheOneTheSlotShowsAndGoesInItsPlace) {
    std::string bytes = Record("12", "first", "x") + Record("12", "second", "y");
    for (int i = 2; i < kSlotCount; ++i) {
        bytes += Record(std::to_string(i), "c" + std::to_string(i), "p" + std::to_string(i));
    }
    settings.Write(bytes);
    ReadFile();
    ASSERT_TRUE(Drop(12, {PathOf(u"new.txt")}).ok());
    std::string expected = bytes;
    const std::string twelve = Record("12", "c12", "p12");
    expected.replace(expected.find(twelve), twelve.size(),
                     Record("12", "new", test::AsciiBytes(PathOf(u"new.txt"))));
    EXPECT_EQ(settings.Bytes(), expected);
    EXPECT_FALSE(table.ChangedInPanel[12]);
}

// A slot that no record names gets its record after the nearest lower slot's, or before
// the first record when no lower slot has one.
TEST_F(RegisterDroppedFileTest, WithoutARecordOfThatNumberTheSlotsRecordIsAddedInItsPlace) {
    std::string bytes = " 07 ,a,b\r\n";
    for (int i = 1; i < kSlotCount; ++i) {
        bytes += Record(i == 5 ? "x" : std::to_string(i + 100), "c", "");
    }
    settings.Write(bytes + "junk after the last record\r\n");
    ASSERT_TRUE(Drop(5, {PathOf(u"memo.txt")}).ok());
    EXPECT_EQ(test::Shown(table, 5), u"memo");
    const std::string five = Record("5", "memo", test::AsciiBytes(PathOf(u"memo.txt")));
    EXPECT_EQ(settings.Bytes(), five + bytes + "junk after the last record\r\n");
    EXPECT_FALSE(table.ChangedInPanel[5]);
    ASSERT_TRUE(Drop(9, {PathOf(u"nine.txt")}).ok());
    const std::string nine = Record("9", "nine", test::AsciiBytes(PathOf(u"nine.txt")));
    EXPECT_EQ(settings.Bytes(), five + " 07 ,a,b\r\n" + nine +
                                    bytes.substr(bytes.find("\r\n") + 2) +
                                    "junk after the last record\r\n");
}

// A record in its own place is kept as the file holds it: " 6.5 " rounds to 6.
TEST_F(RegisterDroppedFileTest, ASlotNumberIsMatchedAsConverted) {
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        bytes += Record(i == 6 ? " 6.5 " : std::to_string(i), "c", "");
    }
    settings.Write(bytes);
    ReadFile();
    ASSERT_TRUE(Drop(5, {PathOf(u"five.txt")}).ok());
    EXPECT_NE(settings.Bytes().find(Record("5", "five", test::AsciiBytes(PathOf(u"five.txt"))) +
                                    Record(" 6.5 ", "c", "")),
              std::string::npos);
}

// The drop replaces c7, which the swap had put on slot 3; c3, which the swap moved to slot
// 7, is written there with it (else the file would lose it until the save). A swap elsewhere
// waits for the save.
TEST_F(RegisterDroppedFileTest, AfterAnUnsavedSwapTheDropReplacesWhatTheSlotShowsAndTakesItAlong) {
    ASSERT_TRUE(LoadSlots(table, SettingsPathIn(settings.folder().text())).ok());
    SwapSlots(table, 3, 7);
    SwapSlots(table, 10, 11);
    ASSERT_TRUE(Drop(3, {PathOf(u"new.txt")}).ok());
    EXPECT_EQ(test::Shown(table, 3), u"new");
    EXPECT_EQ(test::Shown(table, 7), u"c3");
    EXPECT_EQ(table.ShownPath[7], u"p3");
    EXPECT_EQ(table.SlotCaption[3], u"new");
    EXPECT_EQ(table.SlotCaption[7], u"c3");
    EXPECT_EQ(table.SlotPath[7], u"p3");
    EXPECT_EQ(table.SlotCaption[10], u"c10");
    EXPECT_FALSE(table.ChangedInPanel[3]);
    EXPECT_FALSE(table.ChangedInPanel[7]);
    EXPECT_TRUE(table.ChangedInPanel[10]);
    EXPECT_TRUE(table.ChangedInPanel[11]);
}

struct Unstorable {
    const char* name;
    std::u16string fileName;
};

void PrintTo(const Unstorable& row, std::ostream* out) {
    *out << row.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnstorableDrop : public RegisterDroppedFileTest,
                       public ::testing::WithParamInterface<Unstorable> {};

TEST_P(UnstorableDrop, IsReportedAndChangesNeitherButtonNorFile) {
    const std::u16string path = PathOf(GetParam().fileName);
    const Status status = Drop(9, {path});
    ASSERT_EQ(status.kind(), ErrorKind::CannotStore);
    EXPECT_NE(status.message().find(path), std::u16string::npos);
    EXPECT_EQ(test::Shown(table, 9), u"before");
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

INSTANTIATE_TEST_SUITE_P(
    RegisterDroppedFile, UnstorableDrop,
    ::testing::Values(Unstorable{"e_acute", u"café.txt"}, Unstorable{"emoji", u"\U0001F600.txt"},
                      Unstorable{"line_end", u"two\nlines.txt"},
                      Unstorable{"longer_than_a_field", std::u16string(32760, u'a') + u".txt"}),
    [](const ::testing::TestParamInfo<Unstorable>& row) { return std::string(row.param.name); });

// A drop that the write refuses (kind CannotStore), though the path passed the check against
// the encoding the panel read: the slot shows and holds what it did before, changed or not,
// and the file keeps its bytes.
struct RefusedWrite {
    const char* name;
    std::string read;     // the file as the panel reads it
    std::string written;  // the file as the drop finds it
    std::int16_t slot;
    std::u16string fileName;
    bool swapped;  // the slot swapped with slot 20 before, not saved yet
};

void PrintTo(const RefusedWrite& row, std::ostream* out) {
    *out << row.name;
}

// NumberedFile with slot 7's record naming slot 6: a record for slot 7 would push the last of
// the 40 out of the records read.
std::string WithoutSeven() {
    std::string bytes = test::NumberedFile();
    const std::string seven = Record("7", "c7", "p7");
    return bytes.replace(bytes.find(seven), seven.size(), Record("6", "twin", "t"));
}

class RefusedDrop : public RegisterDroppedFileTest,
                    public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(RefusedDrop, LeavesTheSlotAsItWasAndTheFileAsItIs) {
    const RefusedWrite& row = GetParam();
    settings.Write(row.read);
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    if (row.swapped) {
        SwapSlots(table, row.slot, 20);
    }
    const Module1 before = table;
    settings.Write(row.written);
    ASSERT_EQ(Drop(row.slot, {PathOf(row.fileName)}).kind(), ErrorKind::CannotStore);
    const auto slot = static_cast<std::size_t>(row.slot);
    EXPECT_EQ(table.ShownCaption[slot], before.ShownCaption[slot]);
    EXPECT_EQ(table.ShownPath[slot], before.ShownPath[slot]);
    EXPECT_EQ(table.ChangedInPanel, before.ChangedInPanel);
    EXPECT_EQ(settings.Bytes(), row.written);
}

INSTANTIATE_TEST_SUITE_P(
    RegisterDroppedFile, RefusedDrop,
    ::testing::Values(RefusedWrite{"file_now_in_code_page_932",
                                   "\xEF\xBB\xBF" + test::NumberedFile(), test::NumberedFile(), 4,
                                   u"café.txt", false},
                      RefusedWrite{"file_now_in_code_page_932_after_a_swap",
                                   "\xEF\xBB\xBF" + test::NumberedFile(), test::NumberedFile(), 4,
                                   u"café.txt", true},
                      RefusedWrite{"record_that_would_hide_another", WithoutSeven(), WithoutSeven(),
                                   7, u"memo.txt", false},
                      RefusedWrite{"record_that_would_hide_another_after_a_swap", WithoutSeven(),
                                   WithoutSeven(), 7, u"memo.txt", true}),
    [](const ::testing::TestParamInfo<RefusedWrite>& row) { return std::string(row.param.name); });

// A quotation mark (possible in a Linux file name) is written doubled.
TEST_F(RegisterDroppedFileTest, APathWithAQuotationMarkIsStoredDoubled) {
    const std::u16string path = PathOf(u"say \"hi\".txt");
    ReadFile();
    ASSERT_TRUE(Drop(9, {path}).ok());
    EXPECT_EQ(test::Shown(table, 9), u"say \"hi\"");
    const std::string expected =
        Record("9", "say \"\"hi\"\"", test::AsciiBytes(PathOf(u"say \"\"hi\"\".txt")));
    EXPECT_NE(settings.Bytes().find(expected), std::string::npos);
    Module1 read;
    ASSERT_TRUE(LoadSlots(read, settings.path()).ok());
    EXPECT_EQ(read.ShownPath[9], path);
}

// A missing file alone is written anew (tests/store/shared_file_test.cpp); a missing folder
// cannot be.
TEST_F(RegisterDroppedFileTest, AMissingFolderIsReportedAfterTheButtonShowsTheCaption) {
    table.SettingsPath = SettingsPathIn(settings.folder().Child(u"無い"));
    const Status status = Drop(2, {PathOf(u"a.txt")});
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_EQ(test::Shown(table, 2), u"a");
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

}  // namespace
}  // namespace brennik
