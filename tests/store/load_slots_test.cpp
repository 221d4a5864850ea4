/*
 * Checks how the bytes of a settings file become the captions and paths of the table, through
 * LoadSlots and through LoadSlotsAtStartup, which also creates a missing file. The fixture
 * supplies a settings folder and a table already filled with a marker caption; a test usually
 * writes a file, loads it and looks at single slots. The marker tells a slot that the load emptied
 * from one it did not touch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app_folder.h"
#include "platform/native_path.h"
#include "store/settings_location.h"
#include "store/slots.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"

namespace brennik {
namespace {

using test::Record;

class LoadSlotsTest : public ::testing::Test {
protected:
    LoadSlotsTest() { test::ShowEverywhere(table, u"before"); }

    Status Load() { return LoadSlots(table, SettingsPathIn(settings.folder().text())); }

    test::SettingsFolder settings;
    Module1 table;
};

TEST_F(LoadSlotsTest, ComposesTheSettingsPathFromTheFolder) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(table.SettingsPath,
              settings.folder().text() + platform::PathSeparator() + u"設定.txt");
}

TEST_F(LoadSlotsTest, AFileThePanelWrotePutsRecordIOnButtonI) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(Load().ok());
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(test::Shown(table, i), u"c" + std::u16string(n.begin(), n.end()));
    }
}

TEST_F(LoadSlotsTest, TheSlotNumberChoosesTheButtonAndThePathStaysAtItsPosition) {
    std::string bytes = Record("7", "seven", "C:\\seven.txt");
    // The records at positions 0 and 7 trade slot numbers: the first one in the file names slot 7,
    // and the one at position 7 names slot 0.
    for (int i = 1; i < kSlotCount; ++i) {
        bytes += Record(i == 7 ? "0" : std::to_string(i), "c" + std::to_string(i), "");
    }
    settings.Write(bytes);
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(test::Shown(table, 7), u"seven");
    EXPECT_EQ(test::Shown(table, 0), u"c7");
    // Paths are indexed by slot just as captions are, so the first record's path is found at 7,
    // not at 0.
    EXPECT_EQ(table.ShownPath[7], u"C:\\seven.txt");
}

TEST_F(LoadSlotsTest, TheLaterOfTwoRecordsWithOneNumberWinsAndUnnamedButtonsAreEmpty) {
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        bytes += Record(i == 5 ? "3" : std::to_string(i), "c" + std::to_string(i), "");
    }
    settings.Write(bytes);
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(test::Shown(table, 3), u"c5");
    EXPECT_EQ(test::Shown(table, 5), u"");
    // SlotRecord gives the position in the file, counted from 0, of the record a slot shows: here
    // 5, the later of the two that name slot 3.
    EXPECT_EQ(table.SlotRecord[3], 5);
}

TEST_F(LoadSlotsTest, AnEmptyCaptionEmptiesItsButton) {
    settings.Write(Record("0", "", "C:\\x.txt"));
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(test::Shown(table, 0), u"");
}

TEST_F(LoadSlotsTest, RecordsWithUnusableSlotNumbersAreSkippedAndTheRestPlaced) {
    settings.Write(Record("abc", "a", "") + Record("40", "b", "") + Record("-1", "c", "") +
                   Record("99999", "d", "") + Record("", "e", "") + Record(" 6 ", "six", "") +
                   Record("8.5", "eight", "") + Record("1e1", "f", "") +
                   Record("6.5", "six and a half", ""));
    ASSERT_TRUE(Load().ok());
    // The lines that are no record name no slot: those slots are empty.
    EXPECT_EQ(test::Shown(table, 0), u"");
    EXPECT_EQ(test::Shown(table, 1), u"");
    EXPECT_EQ(test::Shown(table, 6), u"six and a half");  // rounds to 6
    // A half goes to the even number: 8.5 gives 8 rather than 9, and 6.5 gives 6, where it
    // replaces the earlier " 6 ".
    EXPECT_EQ(test::Shown(table, 8), u"eight");
    // This counts accepted records, not filled slots: " 6 ", 8.5 and 6.5 make three, though two of
    // them share slot 6.
    EXPECT_EQ(table.RecordsRead, 3);
    EXPECT_EQ(test::Shown(table, 9), u"");
    EXPECT_EQ(test::Shown(table, 39), u"");
}

TEST_F(LoadSlotsTest, AnUnreadableFileLeavesTheTableAsItWas) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(Load().ok());
    settings.Remove();
    const Status status = Load();
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(settings.path()), std::u16string::npos);
    // What the first load brought must survive the failed one, so a load may not clear the table
    // before it has read the file.
    EXPECT_EQ(table.ShownCaption[2], u"c2");
    EXPECT_EQ(table.ShownPath[2], u"p2");
}

TEST_F(LoadSlotsTest, AFileChangedMeanwhileIsReadAfresh) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(Load().ok());
    // Both loads use the same table, so anything kept from the first read would show here as c0
    // and p0.
    settings.Write(Record("0", "changed", "C:\\new.txt"));
    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(test::Shown(table, 0), u"changed");
    EXPECT_EQ(table.ShownPath[0], u"C:\\new.txt");
}

TEST_F(LoadSlotsTest, AtStartUpAMissingFileIsCreatedWithFortyEmptyRecords) {
    ASSERT_TRUE(LoadSlotsAtStartup(table, SettingsPathIn(settings.folder().text())).ok());
    EXPECT_EQ(settings.Bytes(), test::FileOf({}, {}));
    EXPECT_EQ(table.ShownCaption, SlotTexts{});
    EXPECT_EQ(table.SettingsPath, settings.path());
}

TEST_F(LoadSlotsTest, AtStartUpAnExistingFileIsLoadedAsItIs) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(LoadSlotsAtStartup(table, SettingsPathIn(settings.folder().text())).ok());
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
    EXPECT_EQ(test::Shown(table, 39), u"c39");
}

TEST_F(LoadSlotsTest, AtStartUpAFileThatCannotBeCreatedIsReported) {
    // The folder is only named, not created, so the file cannot be created in it.
    const std::u16string missingFolder = settings.folder().Child(u"無い");
    const Status status = LoadSlotsAtStartup(table, SettingsPathIn(missingFolder));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.kind(), ErrorKind::NotFound);
    EXPECT_NE(status.message().find(SettingsPathIn(missingFolder)), std::u16string::npos);
    // The path is set even though the start-up load fails, while the captions keep the marker.
    EXPECT_EQ(table.SettingsPath, SettingsPathIn(missingFolder));
    EXPECT_EQ(test::Shown(table, 0), u"before");
}

}  // namespace
}  // namespace brennik
