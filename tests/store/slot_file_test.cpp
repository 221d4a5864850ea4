#include "store/settings_read.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app_folder.h"
#include "platform/codepage.h"
#include "platform/native_path.h"
#include "store/slot_number.h"
#include "store/slots.h"
#include "support/fake_window_parts.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/slot_file_io.h"

namespace brennik {
namespace {

using test::Record;

class SlotFile : public ::testing::Test {
protected:
    SlotFile() { table.SettingsPath = settings.path(); }

    test::SettingsFolder settings;
    Module1 table;
};

TEST_F(SlotFile, ReadsTheFortyRecordsInOrder) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    for (int i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(table.SlotId[slot], std::u16string(n.begin(), n.end()));
        EXPECT_EQ(table.SlotCaption[slot], u"c" + std::u16string(n.begin(), n.end()));
        EXPECT_EQ(table.SlotPath[slot], u"p" + std::u16string(n.begin(), n.end()));
    }
}

TEST_F(SlotFile, ExtraRecordsAreNotRead) {
    settings.Write(test::NumberedFile() + Record("0", "extra", "x") + "junk\r\n");
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotCaption[0], u"c0");
    EXPECT_EQ(table.SlotCaption[39], u"c39");
}

TEST_F(SlotFile, MissingRecordsOfAShortFileReadAsEmptyWithTheirPositionAsNumber) {
    settings.Write(Record("7", "a", "b") + "\"8\",\"only caption\"");
    table.SlotCaption[5] = u"old";
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotId[0], u"7");
    EXPECT_EQ(table.SlotId[1], u"8");
    EXPECT_EQ(table.SlotCaption[1], u"only caption");
    EXPECT_EQ(table.SlotPath[1], u"");
    EXPECT_EQ(table.SlotId[5], u"5");
    EXPECT_EQ(table.SlotCaption[5], u"");
    EXPECT_EQ(table.SlotId[39], u"39");
}

TEST_F(SlotFile, AnEmptyFileReadsAsFortyEmptyRecords) {
    settings.Write("");
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotId[0], u"0");
    EXPECT_EQ(table.SlotId[39], u"39");
    EXPECT_EQ(table.SlotCaption[12], u"");
}

TEST_F(SlotFile, JapaneseTextsAreReadFromCodePage932) {
    settings.Write(
        Record("0", "\x95\xF1\x8D\x90\x87\x40\x81\x60", "C:\\\x8F\x91\x97\xDE\\\xFB\xFC.xls"));
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotCaption[0], u"報告①～");
    EXPECT_EQ(table.SlotPath[0], u"C:\\書類\\髙.xls");
}

TEST_F(SlotFile, AMissingFileIsReportedAndTheTableKeepsItsTexts) {
    table.SlotCaption[3] = u"kept";
    const Status status = test::ReadSlotFile(table);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_EQ(status.kind(), ErrorKind::NotFound);
    EXPECT_EQ(table.SlotCaption[3], u"kept");
}

TEST_F(SlotFile, AFolderInThePlaceOfTheFileIsReported) {
    settings.Block();
    table.SlotCaption[3] = u"kept";
    EXPECT_EQ(test::ReadSlotFile(table).kind(), ErrorKind::NotAFile);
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
    ASSERT_TRUE(test::WriteSlotFile(table, captions, paths).ok());
    std::string expected =
        Record("0", "\x95\xF1\x8D\x90\x87\x40\x81\x60", "C:\\\x8F\x91\x97\xDE\\\xFB\xFC.xls") +
        Record("1", "a,b", " c ");
    for (int i = 2; i < kSlotCount; ++i) {
        expected += Record(std::to_string(i), "", "");
    }
    EXPECT_EQ(settings.Bytes(), expected);
}

TEST_F(SlotFile, WhatIsWrittenReadsBackUnchanged) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        table.SlotId[i] = u" 0" + SlotNumeral(static_cast<int>(i)) + u".0";
    }
    SlotTexts captions;
    SlotTexts paths;
    captions[4] = u"  blanks, comma\r\nline ";
    paths[4] = u"\\\\server\\共有\\①.txt";
    ASSERT_TRUE(test::WriteSlotFile(table, captions, paths).ok());
    Module1 read;
    read.SettingsPath = table.SettingsPath;
    ASSERT_TRUE(test::ReadSlotFile(read).ok());
    EXPECT_EQ(read.SlotId, table.SlotId);
    EXPECT_EQ(read.SlotCaption, captions);
    EXPECT_EQ(read.SlotPath, paths);
}

TEST_F(SlotFile, BytesThatAreNotCodePage932SurviveAReadAndAWrite) {
    const std::string odd =
        Record("0", "\x81\x20\xFF", "\x80\xA0\xFD") + Record("1", "\x82", "a\x85\x40");
    settings.Write(odd + test::NumberedFile().substr(test::NumberedFile().find("\"2\"")));
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    ASSERT_TRUE(test::WriteSlotFile(table, table.SlotCaption, table.SlotPath).ok());
    EXPECT_EQ(settings.Bytes().substr(0, odd.size()), odd);
}

// The panel's own file in another encoding with its byte-order mark, as editors on
// Windows save it.
struct MarkedCase {
    const char* name;
    std::string mark;
    std::string (*encode)(const std::u16string& text);
};

void PrintTo(const MarkedCase& row, std::ostream* out) {
    *out << row.name;
}

std::string Utf8Of(const std::u16string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string Utf16Of(const std::u16string& text, bool bigEndian) {
    std::string bytes;
    for (const char16_t c : text) {
        const char high = static_cast<char>(c >> 8);
        const char low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string Utf16LeOf(const std::u16string& text) {
    return Utf16Of(text, false);
}
std::string Utf16BeOf(const std::u16string& text) {
    return Utf16Of(text, true);
}

// 40 records as text: record 0 Japanese, record 5 with the given caption, the rest cN, pN.
std::u16string RecordsText(const std::u16string& caption5 = u"c5") {
    std::u16string text;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::u16string n = SlotNumeral(i);
        const std::u16string caption = i == 0 ? u"報告①～" : i == 5 ? caption5 : u"c" + n;
        const std::u16string path = i == 0 ? u"C:\\書類\\髙.xls" : u"p" + n;
        text += u"\"" + n + u"\",\"" + caption + u"\",\"" + path + u"\"\r\n";
    }
    return text;
}

class MarkedFile : public SlotFile, public ::testing::WithParamInterface<MarkedCase> {
protected:
    void WriteMarked(const std::u16string& text) {
        settings.Write(GetParam().mark + GetParam().encode(text));
    }
};

TEST_P(MarkedFile, IsReadInItsEncoding) {
    WriteMarked(RecordsText());
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotId[0], u"0");
    EXPECT_EQ(table.SlotCaption[0], u"報告①～");
    EXPECT_EQ(table.SlotPath[0], u"C:\\書類\\髙.xls");
    EXPECT_EQ(table.SlotCaption[1], u"c1");
    EXPECT_EQ(table.SlotPath[39], u"p39");
}

TEST_P(MarkedFile, IsSavedBackInItsEncodingWithItsMark) {
    WriteMarked(RecordsText());
    const std::string before = settings.Bytes();
    test::FakeButtons buttons;
    ASSERT_TRUE(LoadSlots(table, buttons, table.SettingsPath).ok());
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(settings.Bytes(), before);
    SwapSlots(table, buttons, 0, 1);
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    std::u16string swapped = RecordsText();
    swapped.replace(0, swapped.find(u"\"2\""),
                    u"\"0\",\"c1\",\"p1\"\r\n\"1\",\"報告①～\",\"C:\\書類\\髙.xls\"\r\n");
    EXPECT_EQ(settings.Bytes(), GetParam().mark + GetParam().encode(swapped));
}

// A character code page 932 lacks is stored in the file's own encoding.
TEST_P(MarkedFile, ACharacterCodePage932LacksMovesWithItsSlot) {
    WriteMarked(RecordsText(u"café"));
    test::FakeButtons buttons;
    ASSERT_TRUE(LoadSlots(table, buttons, table.SettingsPath).ok());
    EXPECT_EQ(buttons.Caption(5), u"café");
    SwapSlots(table, buttons, 5, 6);
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    std::u16string swapped = RecordsText(u"café");
    const std::u16string five = u"\"5\",\"café\",\"p5\"\r\n\"6\",\"c6\",\"p6\"\r\n";
    swapped.replace(swapped.find(five), five.size(),
                    u"\"5\",\"c6\",\"p6\"\r\n\"6\",\"café\",\"p5\"\r\n");
    EXPECT_EQ(settings.Bytes(), GetParam().mark + GetParam().encode(swapped));
}

INSTANTIATE_TEST_SUITE_P(SlotFile, MarkedFile,
                         ::testing::Values(MarkedCase{"utf8", "\xEF\xBB\xBF", Utf8Of},
                                           MarkedCase{"utf16le", "\xFF\xFE", Utf16LeOf},
                                           MarkedCase{"utf16be", "\xFE\xFF", Utf16BeOf}),
                         [](const ::testing::TestParamInfo<MarkedCase>& row) {
                             return std::string(row.param.name);
                         });

// A sequence that is no character of the file's encoding reads as U+FFFD, which no save
// writes in its place: the record keeps its bytes while its slot is unchanged, and a
// save that would move it elsewhere is refused.
struct MalformedCase {
    const char* name;
    std::string caption;  // the bytes of record 5's caption
    std::string mark;
    std::string (*encode)(const std::u16string& text);
};

void PrintTo(const MalformedCase& row, std::ostream* out) {
    *out << row.name;
}

class MalformedSequence : public SlotFile, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedSequence, ReadsAsAReplacementCharacterThatNoSaveWrites) {
    const std::u16string text = RecordsText(u"<>");
    const std::size_t marker = text.find(u"<>");
    const std::string bytes = GetParam().mark + GetParam().encode(text.substr(0, marker)) +
                              GetParam().caption + GetParam().encode(text.substr(marker + 2));
    settings.Write(bytes);
    test::FakeButtons buttons;
    ASSERT_TRUE(LoadSlots(table, buttons, table.SettingsPath).ok());
    EXPECT_EQ(buttons.Caption(5), u"a\uFFFDb");
    EXPECT_EQ(buttons.Caption(6), u"c6");
    SwapSlots(table, buttons, 5, 6);
    EXPECT_EQ(SaveSlots(table, buttons).kind(), ErrorKind::CannotStore);
    EXPECT_EQ(settings.Bytes(), bytes);
    ASSERT_TRUE(LoadSlots(table, buttons, table.SettingsPath).ok());
    SwapSlots(table, buttons, 0, 1);
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_NE(settings.Bytes(), bytes);
    EXPECT_NE(settings.Bytes().find(GetParam().caption), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SlotFile, MalformedSequence,
                         ::testing::Values(MalformedCase{"utf8_stray_byte",
                                                         "a\x80"
                                                         "b",
                                                         "\xEF\xBB\xBF", Utf8Of},
                                           MalformedCase{"utf16_lone_surrogate",
                                                         std::string("a\0\x00\xD8"
                                                                     "b\0",
                                                                     6),
                                                         "\xFF\xFE", Utf16LeOf}),
                         [](const ::testing::TestParamInfo<MalformedCase>& row) {
                             return std::string(row.param.name);
                         });

// The limits of what is read as settings: a field of at most 32,767 characters (the
// longest Windows path), and the 120 fields within the first few MB.
TEST_F(SlotFile, AFieldOfTheLongestWindowsPathIsRead) {
    const std::string longest(32767, 'a');
    settings.Write(Record("0", "c", longest) +
                   Record("1", "\x82\xA0" + std::string(32765, 'b'), ""));
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotPath[0].size(), 32767u);
    EXPECT_EQ(table.SlotCaption[1].size(), 32766u);
}

struct OverLimit {
    const char* name;
    std::string bytes;
};

void PrintTo(const OverLimit& row, std::ostream* out) {
    *out << row.name;
}

class FileOverTheLimits : public SlotFile, public ::testing::WithParamInterface<OverLimit> {};

TEST_P(FileOverTheLimits, IsNotReadAsSettingsAndNothingOverwritesIt) {
    settings.Write(GetParam().bytes);
    table.SlotCaption[3] = u"kept";
    const Status status = test::ReadSlotFile(table);
    ASSERT_EQ(status.kind(), ErrorKind::TooLarge);
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_EQ(table.SlotCaption[3], u"kept");
    test::FakeButtons buttons(u"shown");
    EXPECT_EQ(LoadSlots(table, buttons, table.SettingsPath).kind(), ErrorKind::TooLarge);
    EXPECT_EQ(buttons.Caption(0), u"shown");
    EXPECT_EQ(SaveSlots(table, buttons).kind(), ErrorKind::TooLarge);
    const Status dropped =
        RegisterDroppedFile(table, buttons, 0, test::FakeDrop(true, {u"new.txt"}));
    EXPECT_EQ(dropped.kind(), ErrorKind::TooLarge);
    EXPECT_TRUE(settings.Bytes() == GetParam().bytes) << "the file was overwritten";
}

INSTANTIATE_TEST_SUITE_P(
    SlotFile, FileOverTheLimits,
    ::testing::Values(OverLimit{"field_one_character_too_long",
                                Record("0", std::string(32768, 'a'), "")},
                      OverLimit{"japanese_field_too_long",
                                Record("0", "c", "\x82\xA0" + std::string(32767, 'b'))},
                      OverLimit{"no_field_end", "\"0\",\"" + std::string(6 << 20, 'a')},
                      OverLimit{"records_beyond_the_first_megabytes",
                                [] {
                                    std::string bytes;
                                    for (int i = 0; i < kSlotCount; ++i) {
                                        std::string japanese;
                                        for (int k = 0; k < 30000; ++k) {
                                            japanese += "\x82\xA0";
                                        }
                                        bytes += Record(std::to_string(i), japanese, japanese);
                                    }
                                    return bytes;
                                }()}),
    [](const ::testing::TestParamInfo<OverLimit>& row) { return std::string(row.param.name); });

TEST_F(SlotFile, AnyAmountAfterTheFortiethRecordIsNotRead) {
    settings.Write(test::NumberedFile() + std::string(6 << 20, 'x'));
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    EXPECT_EQ(table.SlotPath[39], u"p39");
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
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    SlotTexts captions = table.SlotCaption;
    captions[9] = GetParam().caption;
    const Status status = test::WriteSlotFile(table, captions, table.SlotPath);
    ASSERT_EQ(status.kind(), ErrorKind::CannotStore);
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_NE(status.message().find(GetParam().caption), std::u16string::npos);
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

INSTANTIATE_TEST_SUITE_P(SlotFile, UnwritableText,
                         ::testing::Values(Unwritable{"e_acute", u"café"},
                                           Unwritable{"emoji", u"\U0001F600"},
                                           Unwritable{"quotation_mark", u"a\"b"}),
                         [](const ::testing::TestParamInfo<Unwritable>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SlotFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    settings.Write(test::NumberedFile());
    ASSERT_TRUE(test::ReadSlotFile(table).ok());
    table.SettingsPath =
        settings.folder().Child(u"無いフォルダー") + platform::PathSeparator() + u"設定.txt";
    const Status status = test::WriteSlotFile(table, table.SlotCaption, table.SlotPath);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

}  // namespace
}  // namespace brennik
