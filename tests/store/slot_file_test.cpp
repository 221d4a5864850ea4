#include "slot_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app_folder.h"
#include "native_path.h"
#include "slot_number.h"
#include "slots.h"
#include "store_fakes.h"
#include "temp_folder.h"

namespace brennik {
namespace {

using testing::ReadBytes;
using testing::Record;
using testing::WriteBytes;

class SlotFile : public ::testing::Test {
protected:
    SlotFile() { table.SettingsPath = SettingsPathIn(folder.text()); }

    void WriteFile(const std::string& bytes) { WriteBytes(table.SettingsPath, bytes); }
    std::string FileBytes() const { return ReadBytes(table.SettingsPath); }

    testing::TempFolder folder;
    Module1 table;
};

TEST_F(SlotFile, ReadsTheFortyRecordsInOrder) {
    WriteFile(testing::NumberedFile());
    ASSERT_TRUE(ReadSlotFile(table).ok());
    for (int i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(table.SlotId[slot], std::u16string(n.begin(), n.end()));
        EXPECT_EQ(table.SlotCaption[slot], u"c" + std::u16string(n.begin(), n.end()));
        EXPECT_EQ(table.SlotPath[slot], u"p" + std::u16string(n.begin(), n.end()));
    }
}

TEST_F(SlotFile, ExtraRecordsAreNotRead) {
    WriteFile(testing::NumberedFile() + Record("0", "extra", "x") + "junk\r\n");
    ASSERT_TRUE(ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotCaption[0], u"c0");
    EXPECT_EQ(table.SlotCaption[39], u"c39");
}

TEST_F(SlotFile, MissingRecordsOfAShortFileReadAsEmptyWithTheirPositionAsNumber) {
    WriteFile(Record("7", "a", "b") + "\"8\",\"only caption\"");
    table.SlotCaption[5] = u"old";
    ASSERT_TRUE(ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotId[0], u"7");
    EXPECT_EQ(table.SlotId[1], u"8");
    EXPECT_EQ(table.SlotCaption[1], u"only caption");
    EXPECT_EQ(table.SlotPath[1], u"");
    EXPECT_EQ(table.SlotId[5], u"5");
    EXPECT_EQ(table.SlotCaption[5], u"");
    EXPECT_EQ(table.SlotId[39], u"39");
}

TEST_F(SlotFile, AnEmptyFileReadsAsFortyEmptyRecords) {
    WriteFile("");
    ASSERT_TRUE(ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotId[0], u"0");
    EXPECT_EQ(table.SlotId[39], u"39");
    EXPECT_EQ(table.SlotCaption[12], u"");
}

TEST_F(SlotFile, JapaneseTextsAreReadFromCodePage932) {
    WriteFile(
        Record("0", "\x95\xF1\x8D\x90\x87\x40\x81\x60", "C:\\\x8F\x91\x97\xDE\\\xFB\xFC.xls"));
    ASSERT_TRUE(ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotCaption[0], u"報告①～");
    EXPECT_EQ(table.SlotPath[0], u"C:\\書類\\髙.xls");
}

TEST_F(SlotFile, AMissingFileIsReportedAndTheTableKeepsItsTexts) {
    table.SlotCaption[3] = u"kept";
    const Status status = ReadSlotFile(table);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_NE(status.message().find(u"読み込めません"), std::u16string::npos);
    EXPECT_EQ(table.SlotCaption[3], u"kept");
}

TEST_F(SlotFile, AFolderInThePlaceOfTheFileIsReported) {
    std::filesystem::create_directory(NativePath(table.SettingsPath));
    table.SlotCaption[3] = u"kept";
    EXPECT_FALSE(ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotCaption[3], u"kept");
}

TEST_F(SlotFile, WritesFortyRecordsByteForByte) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        table.SlotId[i] = SlotNumeral(static_cast<int>(i));
    }
    SlotTexts captions;
    SlotTexts paths;
    captions[0] = u"報告①～";
    paths[0] = u"C:\\書類\\髙.xls";
    captions[1] = u"a,b";
    paths[1] = u" c ";
    ASSERT_TRUE(WriteSlotFile(table, captions, paths).ok());
    std::string expected =
        Record("0", "\x95\xF1\x8D\x90\x87\x40\x81\x60", "C:\\\x8F\x91\x97\xDE\\\xFB\xFC.xls") +
        Record("1", "a,b", " c ");
    for (int i = 2; i < kSlotCount; ++i) {
        expected += "\"" + std::to_string(i) + "\",\"\",\"\"\r\n";
    }
    EXPECT_EQ(FileBytes(), expected);
}

TEST_F(SlotFile, WhatIsWrittenReadsBackUnchanged) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        table.SlotId[i] = u" 0" + SlotNumeral(static_cast<int>(i)) + u".0";
    }
    SlotTexts captions;
    SlotTexts paths;
    captions[4] = u"  blanks, comma\r\nline ";
    paths[4] = u"\\\\server\\共有\\①.txt";
    ASSERT_TRUE(WriteSlotFile(table, captions, paths).ok());
    Module1 read;
    read.SettingsPath = table.SettingsPath;
    ASSERT_TRUE(ReadSlotFile(read).ok());
    EXPECT_EQ(read.SlotId, table.SlotId);
    EXPECT_EQ(read.SlotCaption, captions);
    EXPECT_EQ(read.SlotPath, paths);
}

TEST_F(SlotFile, BytesThatAreNotCodePage932SurviveAReadAndAWrite) {
    const std::string odd =
        Record("0", "\x81\x20\xFF", "\x80\xA0\xFD") + Record("1", "\x82", "a\x85\x40");
    WriteFile(odd + testing::NumberedFile().substr(testing::NumberedFile().find("\"2\"")));
    ASSERT_TRUE(ReadSlotFile(table).ok());
    ASSERT_TRUE(WriteSlotFile(table, table.SlotCaption, table.SlotPath).ok());
    EXPECT_EQ(FileBytes().substr(0, odd.size()), odd);
}

struct Unwritable {
    const char* name;
    std::u16string caption;
};

void PrintTo(const Unwritable& row, std::ostream* out) {
    *out << row.name;
}

class UnwritableText : public SlotFile, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableText, IsRefusedAndTheFileKeepsItsBytes) {
    WriteFile(testing::NumberedFile());
    ASSERT_TRUE(ReadSlotFile(table).ok());
    SlotTexts captions = table.SlotCaption;
    captions[9] = GetParam().caption;
    const Status status = WriteSlotFile(table, captions, table.SlotPath);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_NE(status.message().find(GetParam().caption), std::u16string::npos);
    EXPECT_EQ(FileBytes(), testing::NumberedFile());
}

INSTANTIATE_TEST_SUITE_P(SlotFile, UnwritableText,
                         ::testing::Values(Unwritable{"e_acute", u"café"},
                                           Unwritable{"emoji", u"\U0001F600"},
                                           Unwritable{"quotation_mark", u"a\"b"}),
                         [](const ::testing::TestParamInfo<Unwritable>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SlotFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    WriteFile(testing::NumberedFile());
    ASSERT_TRUE(ReadSlotFile(table).ok());
    table.SettingsPath = folder.Child(u"無いフォルダー") + PathSeparator() + u"設定.txt";
    const Status status = WriteSlotFile(table, table.SlotCaption, table.SlotPath);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_EQ(ReadBytes(SettingsPathIn(folder.text())), testing::NumberedFile());
}

}  // namespace
}  // namespace brennik
