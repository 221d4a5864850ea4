#include <gtest/gtest.h>

#include <filesystem>

#include "native_path.h"
#include "slots.h"
#include "store_fakes.h"
#include "temp_folder.h"

namespace brennik {
namespace {

using testing::ReadBytes;
using testing::Record;
using testing::WriteBytes;

class SaveSlotsTest : public ::testing::Test {
protected:
    std::u16string SettingsFile() const { return SettingsPathIn(folder.text()); }
    void WriteFile(const std::string& bytes) { WriteBytes(SettingsFile(), bytes); }
    std::string FileBytes() const { return ReadBytes(SettingsFile()); }
    void Load() { ASSERT_TRUE(LoadSlots(table, buttons, SettingsPathIn(folder.text())).ok()); }
    // Record i of the saved file.
    std::string SavedRecord(int i) const {
        const std::string bytes = FileBytes();
        std::size_t start = 0;
        for (int k = 0; k < i; ++k) {
            start = bytes.find("\r\n", start) + 2;
        }
        return bytes.substr(start, bytes.find("\r\n", start) + 2 - start);
    }

    testing::TempFolder folder;
    Module1 table;
    testing::FakeButtons buttons;
};

TEST_F(SaveSlotsTest, ASaveRightAfterALoadRewritesTheFileUnchanged) {
    WriteFile(testing::NumberedFile());
    Load();
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(FileBytes(), testing::NumberedFile());
}

TEST_F(SaveSlotsTest, SwappedCaptionsTakeTheirPathsAlong) {
    WriteFile(testing::NumberedFile());
    Load();
    buttons.SetCaption(3, u"c7");
    buttons.SetCaption(7, u"c3");
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(SavedRecord(3), Record("3", "c7", "p7"));
    EXPECT_EQ(SavedRecord(7), Record("7", "c3", "p3"));
    EXPECT_EQ(SavedRecord(4), Record("4", "c4", "p4"));
}

TEST_F(SaveSlotsTest, AClearedSlotTakesThePathOfTheFirstRecordWithAnEmptyCaption) {
    std::array<std::string, kSlotCount> captions;
    std::array<std::string, kSlotCount> paths;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        captions[i] = "c" + std::to_string(i);
    }
    captions[20] = "";
    paths[20] = "first empty";
    captions[30] = "";
    paths[30] = "second empty";
    WriteFile(testing::FileOf(captions, paths));
    Load();
    buttons.SetCaption(2, u"");
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(SavedRecord(2), Record("2", "", "first empty"));
    EXPECT_EQ(SavedRecord(30), Record("30", "", "first empty"));
}

TEST_F(SaveSlotsTest, TwoButtonsWithOneCaptionBothTakeThePathOfTheFirstRecord) {
    std::array<std::string, kSlotCount> captions;
    std::array<std::string, kSlotCount> paths;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        captions[i] = "c" + std::to_string(i);
        paths[i] = "p" + std::to_string(i);
    }
    captions[5] = "memo";
    paths[5] = "C:\\a\\memo.txt";
    captions[6] = "memo";
    paths[6] = "D:\\b\\memo.txt";
    WriteFile(testing::FileOf(captions, paths));
    Load();
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(SavedRecord(5), Record("5", "memo", "C:\\a\\memo.txt"));
    EXPECT_EQ(SavedRecord(6), Record("6", "memo", "C:\\a\\memo.txt"));
}

TEST_F(SaveSlotsTest, TheCaptionMustMatchExactly) {
    WriteFile(testing::NumberedFile());
    Load();
    // Buttons 0 to 3 show near misses of stored captions; none of them is a match.
    const std::u16string nearMisses[] = {u"C4", u"c4 ", u" c4", u"ｃ4"};
    for (int i = 0; i < 4; ++i) {
        buttons.SetCaption(i, nearMisses[i]);
    }
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table.NewPath[static_cast<std::size_t>(i)], u"") << i;
    }
    EXPECT_EQ(SavedRecord(1), Record("1", "c4 ", ""));
    EXPECT_EQ(SavedRecord(4), Record("4", "c4", "p4"));
}

TEST_F(SaveSlotsTest, StoredSlotNumbersAreReplacedByThePositions) {
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        bytes += Record(std::to_string(39 - i), "c" + std::to_string(i), "p" + std::to_string(i));
    }
    WriteFile(bytes);
    table.SettingsPath = SettingsFile();
    testing::FakeButtons shown;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string n = std::to_string(i);
        shown.SetCaption(i, u"c" + std::u16string(n.begin(), n.end()));
    }
    ASSERT_TRUE(SaveSlots(table, shown).ok());
    EXPECT_EQ(FileBytes(), testing::NumberedFile());
    EXPECT_EQ(table.SlotId[0], u"0");
    EXPECT_EQ(table.SlotId[39], u"39");
}

TEST_F(SaveSlotsTest, AFileWithMoreThanFortyRecordsIsSavedWithForty) {
    WriteFile(testing::NumberedFile() + Record("40", "x", "y") + Record("41", "z", "w"));
    Load();
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(FileBytes(), testing::NumberedFile());
}

TEST_F(SaveSlotsTest, ACaptionNoRecordHoldsGetsAnEmptyPathEvenAfterAnEarlierSave) {
    WriteFile(testing::NumberedFile());
    Load();
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(table.NewPath[4], u"p4");
    buttons.SetCaption(4, u"");  // no record has an empty caption
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(SavedRecord(4), Record("4", "", ""));
    EXPECT_EQ(table.NewPath[4], u"");
}

TEST_F(SaveSlotsTest, TheTableKeepsTheRecordsFromBeforeTheSave) {
    WriteFile(testing::NumberedFile());
    Load();
    buttons.SetCaption(0, u"c1");
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(table.SlotCaption[0], u"c0");
    EXPECT_EQ(table.NewCaption[0], u"c1");
    EXPECT_EQ(table.NewPath[0], u"p1");
}

TEST_F(SaveSlotsTest, AFileThatVanishedIsReportedAndNotCreated) {
    WriteFile(testing::NumberedFile());
    Load();
    std::filesystem::remove(NativePath(SettingsFile()));
    const Status status = SaveSlots(table, buttons);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(SettingsFile()), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(NativePath(SettingsFile())));
}

TEST_F(SaveSlotsTest, ACaptionTheFileCannotHoldIsReportedAndTheFileKeepsItsBytes) {
    WriteFile(testing::NumberedFile());
    Load();
    buttons.SetCaption(8, u"café");
    const Status status = SaveSlots(table, buttons);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(u"café"), std::u16string::npos);
    EXPECT_EQ(FileBytes(), testing::NumberedFile());
}

}  // namespace
}  // namespace brennik
