#include <gtest/gtest.h>

#include <filesystem>

#include "platform/native_path.h"
#include "store/settings_location.h"
#include "store/slots.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using test::Record;

// NumberedFile from its record 2 on.
std::string FromRecord2() {
    const std::string all = test::NumberedFile();
    // With both quotation marks the search matches the number field alone: neither "12" nor "c2"
    // contains it.
    return all.substr(all.find("\"2\""));
}

class SaveSlotsTest : public ::testing::Test {
protected:
    void Load() { ASSERT_TRUE(LoadSlots(table, SettingsPathIn(settings.folder().text())).ok()); }
    // Record i of the saved file.
    std::string SavedRecord(int i) const {
        const std::string bytes = settings.Bytes();
        std::size_t start = 0;
        for (int k = 0; k < i; ++k) {
            start = bytes.find("\r\n", start) + 2;
        }
        return bytes.substr(start, bytes.find("\r\n", start) + 2 - start);
    }

    test::SettingsFolder settings;
    Module1 table;
};

TEST_F(SaveSlotsTest, ASaveRightAfterALoadRewritesTheFileUnchanged) {
    settings.Write(test::NumberedFile());
    Load();
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

TEST_F(SaveSlotsTest, SwappedCaptionsTakeTheirPathsAlong) {
    settings.Write(test::NumberedFile());
    Load();
    SwapSlots(table, 3, 7);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(SavedRecord(3), Record("3", "c7", "p7"));
    EXPECT_EQ(SavedRecord(7), Record("7", "c3", "p3"));
    EXPECT_EQ(SavedRecord(4), Record("4", "c4", "p4"));
}

TEST_F(SaveSlotsTest, AClearedSlotIsSavedWithoutAPathAndEmptyRecordsKeepTheirOwn) {
    std::array<std::string, kSlotCount> captions;
    std::array<std::string, kSlotCount> paths;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        captions[i] = "c" + std::to_string(i);
    }
    captions[20] = "";
    paths[20] = "first empty";
    captions[30] = "";
    paths[30] = "second empty";
    settings.Write(test::FileOf(captions, paths));
    Load();
    ClearSlot(table, 2);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(SavedRecord(2), Record("2", "", ""));
    EXPECT_EQ(SavedRecord(20), Record("20", "", "first empty"));
    EXPECT_EQ(SavedRecord(30), Record("30", "", "second empty"));
}

// A record whose slot number another program spoiled is no record any more: its line
// stays as it is, and its slot is empty; a save after a swap elsewhere leaves both.
TEST_F(SaveSlotsTest, ARecordWithoutANumberStaysItsLineAndNamesNoSlot) {
    settings.Write(test::NumberedFile());
    Load();
    const std::string spoiled = Record("x", "c0", "found") + Record("x", "C1", "") + FromRecord2();
    settings.Write(spoiled);
    Load();
    EXPECT_EQ(test::Shown(table, 0), u"");
    EXPECT_EQ(test::Shown(table, 1), u"");
    SwapSlots(table, 5, 6);
    ASSERT_TRUE(SaveSlots(table).ok());
    std::string expected = spoiled;
    const std::string five = Record("5", "c5", "p5") + Record("6", "c6", "p6");
    expected.replace(expected.find(five), five.size(),
                     Record("5", "c6", "p6") + Record("6", "c5", "p5"));
    EXPECT_EQ(settings.Bytes(), expected);
}

// The records keep the file's order: a save rewrites the changed ones where they stand.
TEST_F(SaveSlotsTest, TheRecordsKeepTheFilesOrder) {
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string n = std::to_string(39 - i);
        bytes += Record(n, "c" + n, "p" + n);
    }
    settings.Write(bytes);
    Load();
    EXPECT_EQ(test::Shown(table, 0), u"c0");
    EXPECT_EQ(test::Shown(table, 39), u"c39");
    SwapSlots(table, 0, 39);
    ASSERT_TRUE(SaveSlots(table).ok());
    const std::string first = Record("39", "c39", "p39");
    const std::string last = Record("0", "c0", "p0");
    const std::string middle =
        bytes.substr(first.size(), bytes.size() - first.size() - last.size());
    EXPECT_EQ(settings.Bytes(), Record("39", "c0", "p0") + middle + Record("0", "c39", "p39"));
    EXPECT_EQ(test::Shown(table, 0), u"c39");
    EXPECT_EQ(test::Shown(table, 39), u"c0");
}

// What follows the 40th record is another program's: it stays, after the 40 the panel
// writes.
TEST_F(SaveSlotsTest, RecordsAfterTheFortiethStayAfterTheFortySaved) {
    const std::string after = Record("40", "x", "y") + Record("41", "z", "w");
    settings.Write(test::NumberedFile() + after);
    Load();
    SwapSlots(table, 0, 1);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(),
              Record("0", "c1", "p1") + Record("1", "c0", "p0") + FromRecord2() + after);
}

TEST_F(SaveSlotsTest, NothingIsLeftOverFromAnEarlierSave) {
    settings.Write(test::NumberedFile());
    Load();
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(SavedRecord(4), Record("4", "c4", "p4"));
    ClearSlot(table, 4);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(SavedRecord(4), Record("4", "", ""));
    EXPECT_EQ(test::Shown(table, 4), u"");
    EXPECT_EQ(table.ShownPath[4], u"");
}

// The save pairs captions and paths from the records as they were before it.
TEST_F(SaveSlotsTest, TheSaveTakesThePathsFromTheRecordsBeforeIt) {
    settings.Write(test::NumberedFile());
    Load();
    SwapSlots(table, 0, 1);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(SavedRecord(0), Record("0", "c1", "p1"));
    EXPECT_EQ(SavedRecord(1), Record("1", "c0", "p0"));
    EXPECT_EQ(test::Shown(table, 0), u"c1");
    EXPECT_EQ(table.ShownPath[0], u"p1");
}

// A file removed while the panel runs is written anew from what the panel shows; when its
// folder is gone too the message names the file, the buttons keep what they show and the
// swap waits for the next save, which succeeds once the folder is back.
TEST_F(SaveSlotsTest, AFileThatVanishedWithItsFolderIsWrittenOnceTheFolderIsBack) {
    test::TempFolder parent;
    const std::u16string folder = parent.Child(u"共有");
    std::filesystem::create_directory(platform::NativePath(folder));
    test::WriteBytes(SettingsPathIn(folder), test::NumberedFile());
    ASSERT_TRUE(LoadSlots(table, SettingsPathIn(folder)).ok());
    std::filesystem::remove_all(platform::NativePath(folder));
    SwapSlots(table, 0, 1);
    const Status status = SaveSlots(table);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(folder), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(platform::NativePath(folder)));
    EXPECT_EQ(test::Shown(table, 0), u"c1") << "the buttons keep what they show";
    EXPECT_TRUE(table.ChangedInPanel[0]) << "the swap waits for the next save";
    std::filesystem::create_directory(platform::NativePath(folder));
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(test::ReadBytes(SettingsPathIn(folder)),
              Record("0", "c1", "p1") + Record("1", "c0", "p0") + FromRecord2());
}

}  // namespace
}  // namespace brennik
