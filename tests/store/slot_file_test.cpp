/*
 * Checks the path from the bytes of a settings file to the slots of a table and back. A test
 * writes a file into its own folder, reads it as bare records or loads it into the table, and may
 * then swap slots, change a caption or drop a file before saving. It compares what the table
 * shows, the kind of error and the exact bytes left on disk. The parameterized suites repeat one
 * such course for several encodings, malformed sequences, sizes and captions, building the
 * expected bytes with small encoders of their own.
 */
#include "store/settings_read.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>

#include "platform/app_folder.h"
#include "platform/codepage.h"
#include "platform/native_path.h"
#include "store/record_bytes.h"
#include "store/slot_number.h"
#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"

namespace brennik {
namespace {

using test::Record;

class SlotFile : public ::testing::Test {
protected:
    // SaveSlots takes no path, so the table must know it before a test saves.
    SlotFile() { table.SettingsPath = settings.path(); }

    // Parses the file without touching the table, for tests that need the records or the kind of
    // error itself.
    Result<SettingsRecords> Read(const ReadLimits& limits = {}) const {
        return ReadSettingsFile(settings.path(), limits, false);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // failed Load still run.
    void Load() { ASSERT_TRUE(LoadSlots(table, settings.path()).ok()); }

    test::SettingsFolder settings;
    Module1 table;
};

// Decimal digits are ASCII, so widening each char gives the same digits in UTF-16.
std::u16string Numeral(int i) {
    const std::string n = std::to_string(i);
    return std::u16string(n.begin(), n.end());
}

TEST_F(SlotFile, ReadsTheFortyRecordsInOrder) {
    settings.Write(test::NumberedFile());
    const Result<SettingsRecords> read = Read();
    ASSERT_TRUE(read.ok());
    // Stops the test on a wrong count, as the loop below indexes the records up to kSlotCount.
    ASSERT_EQ(read.value().count(), kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) {
        const FileRecord& record = read.value().records[static_cast<std::size_t>(i)];
        EXPECT_EQ(record.slot, i);
        EXPECT_EQ(record.caption, u"c" + Numeral(i));
        EXPECT_EQ(record.path, u"p" + Numeral(i));
    }
}

// Only the first 40 records count: what follows is kept, and names no slot.
TEST_F(SlotFile, RecordsAfterTheFortiethAreNotRead) {
    // The extra record names slot 0 again: were it read, slot 0 could show "extra" instead of
    // "c0".
    settings.Write(test::NumberedFile() + Record("0", "extra", "x") + "junk\r\n");
    Load();
    EXPECT_EQ(test::Shown(table, 0), u"c0");
    EXPECT_EQ(test::Shown(table, 39), u"c39");
}

// A short file names only the slots of its records; a record of fewer than three fields
// has empty ones.
TEST_F(SlotFile, ASlotThatNoRecordOfAShortFileNamesIsEmpty) {
    // The second record has no path and no line end, so the end of the file has to close it.
    settings.Write(Record("7", "a", "b") + "\"8\",\"only caption\"");
    // Old text on a slot the file does not name shows that loading clears it rather than leaving
    // it.
    test::Show(table, 5, u"old");
    Load();
    EXPECT_EQ(test::Shown(table, 7), u"a");
    EXPECT_EQ(test::Shown(table, 8), u"only caption");
    EXPECT_EQ(table.ShownPath[8], u"");
    EXPECT_EQ(test::Shown(table, 5), u"");
    // SlotRecord holds the position of the record in the file, not the slot number: slot 8 is
    // named by the second record, hence 1, and -1 means no record.
    EXPECT_EQ(table.SlotRecord[8], 1);
    EXPECT_EQ(table.SlotRecord[5], -1);
    EXPECT_EQ(table.RecordsRead, 2);
}

TEST_F(SlotFile, AnEmptyFileOrOneOfBlankLinesNamesNoSlot) {
    // The second text mixes blanks, a tab, CR LF and a lone LF, none of which may count as a
    // record.
    for (const std::string& empty : {std::string(), std::string(" \r\n\t\n\r\n")}) {
        settings.Write(empty);
        // Set again in each round, because the Load of the round before has already emptied the
        // slot.
        test::Show(table, 12, u"old");
        Load();
        EXPECT_EQ(table.RecordsRead, 0);
        EXPECT_EQ(table.ShownCaption, SlotTexts{});
    }
}

TEST_F(SlotFile, JapaneseTextsAreReadFromCodePage932) {
    // The pairs 87 40 for ① and FB FC for 髙 belong to the extensions of code page 932, so a plain
    // Shift_JIS table would not be enough.
    settings.Write(
        Record("0", "\x95\xF1\x8D\x90\x87\x40\x81\x60", "C:\\\x8F\x91\x97\xDE\\\xFB\xFC.xls"));
    Load();
    EXPECT_EQ(test::Shown(table, 0), u"報告①～");
    EXPECT_EQ(table.ShownPath[0], u"C:\\書類\\髙.xls");
}

TEST_F(SlotFile, AMissingFileIsReported) {
    const Result<SettingsRecords> read = Read();
    ASSERT_FALSE(read.ok());
    // The message has to name the path, so that the user can tell which file is meant.
    EXPECT_NE(read.status().message().find(settings.path()), std::u16string::npos);
    EXPECT_EQ(read.status().kind(), ErrorKind::NotFound);
}

TEST_F(SlotFile, AFolderInThePlaceOfTheFileIsReported) {
    settings.Block();
    // A folder gets a kind of its own, apart from the NotFound of a missing file.
    EXPECT_EQ(Read().status().kind(), ErrorKind::NotAFile);
}

// A record is written as three quoted fields in the file's encoding, a quotation mark in
// a field doubled, and reads back as it was.
struct WrittenCase {
    const char* name;
    std::array<std::u16string, 3> fields;
    // The expected bytes without a line end, which RecordText leaves to its caller.
    std::string text;
};

// GoogleTest finds this overload by the type of the row; without it a failure would print the
// struct as raw bytes.
void PrintTo(const WrittenCase& row, std::ostream* out) {
    *out << row.name;
}

class WrittenRecord : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenRecord, IsThreeQuotedFieldsAndReadsBack) {
    const WrittenCase& row = GetParam();
    const Result<std::string> text =
        RecordText({row.fields[0], row.fields[1], row.fields[2]}, Encoding::Cp932, u"f");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value(), row.text);
    // The line end is added here to make a whole line, and the text is parsed from memory, with no
    // file involved.
    const SettingsRecords read = RecordsOfText(text.value() + "\r\n", Encoding::Cp932);
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read.records[0].caption, row.fields[1]);
    EXPECT_EQ(read.records[0].path, row.fields[2]);
}

// Blanks and commas inside the quotation marks are kept as they are. Say "hi" ends in three marks
// when written: two for the doubled one in the text and one that closes the field.
INSTANTIATE_TEST_SUITE_P(
    SlotFile, WrittenRecord,
    ::testing::Values(
        WrittenCase{
            "japanese",
            {u"0", u"報告①～", u"C:\\書類\\髙.xls"},
            "\"0\",\"\x95\xF1\x8D\x90\x87\x40\x81\x60\",\"C:\\\x8F\x91\x97\xDE\\\xFB\xFC.xls\""},
        WrittenCase{"comma_and_blanks", {u"1", u"a,b", u" c "}, "\"1\",\"a,b\",\" c \""},
        WrittenCase{"empty", {u"2", u"", u""}, "\"2\",\"\",\"\""},
        WrittenCase{"quotation_marks_doubled",
                    {u"3", u"Say \"hi\"", u"/home/u/\"q\".txt"},
                    "\"3\",\"Say \"\"hi\"\"\",\"/home/u/\"\"q\"\".txt\""},
        WrittenCase{"a_share",
                    {u"4", u"  blanks, comma ", u"\\\\server\\共有\\①.txt"},
                    "\"4\",\"  blanks, comma \",\"\\\\server\\\x8B\xA4\x97\x4C\\\x87\x40.txt\""}),
    [](const ::testing::TestParamInfo<WrittenCase>& row) { return std::string(row.param.name); });

// The slot numbers stay in place while the caption and path bytes change over, so record 0 ends up
// with the bytes of record 1 and the other way round. Decoding and encoding again would not give
// these bytes back.
TEST_F(SlotFile, BytesThatAreNotCodePage932SurviveAReadAndASwap) {
    // 81 opens a two-byte character, but a blank cannot be its second byte.
    const std::string odd0 = Record("0", "\x81\x20\xFF", "\x80\xA0\xFD");
    // 82 also opens a pair, and the next byte is the closing quotation mark. A reader that took
    // two bytes blindly would swallow the mark and run into the path.
    const std::string odd1 = Record("1", "\x82", "a\x85\x40");
    // Cuts records 0 and 1 off the numbered file. The search finds the number field of record 2,
    // since its caption "c2" does not contain the quoted 2.
    settings.Write(odd0 + odd1 + test::NumberedFile().substr(test::NumberedFile().find("\"2\"")));
    Load();
    SwapSlots(table, 0, 1);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes().substr(0, odd0.size() + odd1.size()),
              Record("0", "\x82", "a\x85\x40") + Record("1", "\x81\x20\xFF", "\x80\xA0\xFD"));
}

// The panel's own file in another encoding with its byte-order mark, as editors on
// Windows save it.
struct MarkedCase {
    const char* name;
    std::string mark;
    // Encodes the text alone; the mark is put in front by the caller.
    std::string (*encode)(const std::u16string& text);
};

void PrintTo(const MarkedCase& row, std::ostream* out) {
    *out << row.name;
}

// Expects well-formed UTF-16, each high surrogate followed by its low one, because the loop takes
// the next unit without checking it.
std::string Utf8Of(const std::u16string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Joins a surrogate pair and steps over its second half: D83D DE00 gives 10000 + (3D
            // << 10) + 200 = 1F600 in hexadecimal.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits: é, U+00E9, becomes C3 A9.
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: 報, U+5831, becomes E5 A0 B1.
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

// Each unit is written by itself, so surrogate pairs need no special step. U+5831 becomes 31 58 in
// little-endian order and 58 31 in big-endian order.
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

// Fixes the byte order, since the encode pointer of a case takes a function of the text alone.
std::string Utf16LeOf(const std::u16string& text) {
    return Utf16Of(text, false);
}
std::string Utf16BeOf(const std::u16string& text) {
    return Utf16Of(text, true);
}

// 40 records as text: record 0 Japanese, record 5 with the given caption, the rest cN, pN.
std::u16string RecordsText(const std::u16string& caption5 = u"c5") {
    // The fields are not escaped here, so the caption passed in must hold no quotation mark.
    std::u16string text;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::u16string n = SlotNumeral(i);
        const std::u16string caption = i == 0 ? u"報告①～" : i == 5 ? caption5 : u"c" + n;
        const std::u16string path = i == 0 ? u"C:\\書類\\髙.xls" : u"p" + n;
        text += u"\"" + n + u"\",\"" + caption + u"\",\"" + path + u"\"\r\n";
    }
    return text;
}

// Takes only the parameter interface: TestWithParam would bring in a second ::testing::Test beside
// the one SlotFile already has.
class MarkedFile : public SlotFile, public ::testing::WithParamInterface<MarkedCase> {
protected:
    void WriteMarked(const std::u16string& text) {
        settings.Write(GetParam().mark + GetParam().encode(text));
    }
};

TEST_P(MarkedFile, IsReadInItsEncoding) {
    WriteMarked(RecordsText());
    Load();
    // Record 0 follows the mark directly, so this also shows that the mark was not taken into its
    // number.
    EXPECT_EQ(table.SlotRecord[0], 0);
    EXPECT_EQ(table.SlotCaption[0], u"報告①～");
    EXPECT_EQ(table.SlotPath[0], u"C:\\書類\\髙.xls");
    EXPECT_EQ(table.SlotCaption[1], u"c1");
    EXPECT_EQ(table.SlotPath[39], u"p39");
}

TEST_P(MarkedFile, IsSavedBackInItsEncodingWithItsMark) {
    WriteMarked(RecordsText());
    const std::string before = settings.Bytes();

    ASSERT_TRUE(LoadSlots(table, table.SettingsPath).ok());
    ASSERT_TRUE(SaveSlots(table).ok());
    // Saving an unchanged table must leave every byte alone, the mark included.
    EXPECT_EQ(settings.Bytes(), before);
    SwapSlots(table, 0, 1);
    ASSERT_TRUE(SaveSlots(table).ok());
    std::u16string swapped = RecordsText();
    // Replaces everything before record 2, that is records 0 and 1, with the same numbers and
    // exchanged contents.
    swapped.replace(0, swapped.find(u"\"2\""),
                    u"\"0\",\"c1\",\"p1\"\r\n\"1\",\"報告①～\",\"C:\\書類\\髙.xls\"\r\n");
    EXPECT_EQ(settings.Bytes(), GetParam().mark + GetParam().encode(swapped));
}

// A character code page 932 lacks is stored in the file's own encoding.
TEST_P(MarkedFile, ACharacterCodePage932LacksMovesWithItsSlot) {
    // In an unmarked file the same é is refused, as the UnwritableText cases show.
    WriteMarked(RecordsText(u"café"));

    ASSERT_TRUE(LoadSlots(table, table.SettingsPath).ok());
    EXPECT_EQ(test::Shown(table, 5), u"café");
    SwapSlots(table, 5, 6);
    ASSERT_TRUE(SaveSlots(table).ok());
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
    // The "<>" only holds the place of record 5's caption. The text on either side is encoded as
    // usual and the raw bytes go between, because no encoder here would produce them.
    const std::u16string text = RecordsText(u"<>");
    const std::size_t marker = text.find(u"<>");
    const std::string bytes = GetParam().mark + GetParam().encode(text.substr(0, marker)) +
                              GetParam().caption + GetParam().encode(text.substr(marker + 2));
    settings.Write(bytes);

    ASSERT_TRUE(LoadSlots(table, table.SettingsPath).ok());
    EXPECT_EQ(test::Shown(table, 5), u"a\uFFFDb");
    EXPECT_EQ(test::Shown(table, 6), u"c6");
    SwapSlots(table, 5, 6);
    // Moving the damaged caption to slot 6 would mean writing U+FFFD, so the whole save is refused
    // and the file stays as it was.
    EXPECT_EQ(SaveSlots(table).kind(), ErrorKind::CannotStore);
    EXPECT_EQ(settings.Bytes(), bytes);
    // Loading again discards the refused swap; otherwise the next save would fail for the same
    // reason.
    ASSERT_TRUE(LoadSlots(table, table.SettingsPath).ok());
    SwapSlots(table, 0, 1);
    ASSERT_TRUE(SaveSlots(table).ok());
    // Proves that the save of slots 0 and 1 did write, so the check for the damaged bytes below is
    // made on a new file.
    EXPECT_NE(settings.Bytes(), bytes);
    EXPECT_NE(settings.Bytes().find(GetParam().caption), std::string::npos);
}

// The literals are split before "b" because b is a hexadecimal digit and would be read into the
// escape. The UTF-16 caption needs its length of 6, as it contains zero bytes: a, the lone high
// surrogate D800, then b.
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
    Load();
    EXPECT_EQ(table.SlotPath[0].size(), 32767u);
    // The limit counts characters, not bytes: 82 A0 is one character, so 2 + 32765 bytes make
    // 32766 characters.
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
    const Status status = Read().status();
    ASSERT_EQ(status.kind(), ErrorKind::TooLarge);
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    // Written straight into the table without a change flag, so a failed load can be seen to leave
    // it alone and the next save has nothing to do.
    table.ShownCaption.fill(u"shown");
    EXPECT_EQ(LoadSlots(table, table.SettingsPath).kind(), ErrorKind::TooLarge);
    EXPECT_EQ(test::Shown(table, 0), u"shown");
    EXPECT_TRUE(SaveSlots(table).ok()) << "nothing changed, nothing to save";
    SwapSlots(table, 1, 2);
    // With a change pending, the save meets the same limit and gives up instead of replacing a
    // file it could not read.
    EXPECT_EQ(SaveSlots(table).kind(), ErrorKind::TooLarge);
    // A drop is stored without a separate save, so it needs the same refusal.
    const Status dropped = RegisterDroppedFile(table, 0, test::FakeDrop(true, {u"new.txt"}));
    EXPECT_EQ(dropped.kind(), ErrorKind::TooLarge);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of text on a failure.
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
                                    // Each field has 30000 characters and is within its own limit.
                                    // Together they take 40 * 2 * 60000 = 4.8 million bytes, so
                                    // only the total is too large.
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
    // The same 6 MB inside an unclosed field are refused above; here they come after the last
    // record that counts, so the size of the file alone is no error.
    settings.Write(test::NumberedFile() + std::string(6 << 20, 'x'));
    Load();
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
    Load();
    table.ShownCaption[9] = GetParam().caption;
    // A caption altered without this flag counts as no change, and the save would succeed without
    // trying to store it.
    table.ChangedInPanel[9] = true;
    const Status status = SaveSlots(table);
    ASSERT_EQ(status.kind(), ErrorKind::CannotStore);
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_NE(status.message().find(GetParam().caption), std::u16string::npos);
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

// Code page 932 has no é and no emoji. The line ends and the NUL could be encoded but are refused
// all the same. The NUL caption is given its length, or the string would end after "a".
INSTANTIATE_TEST_SUITE_P(
    SlotFile, UnwritableText,
    ::testing::Values(Unwritable{"e_acute", u"café"}, Unwritable{"emoji", u"\U0001F600"},
                      Unwritable{"line_end", u"a\r\nb"}, Unwritable{"lone_lf", u"a\nb"},
                      Unwritable{"nul", std::u16string(u"a\0b", 3)}),
    [](const ::testing::TestParamInfo<Unwritable>& row) { return std::string(row.param.name); });

TEST_F(SlotFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    settings.Write(test::NumberedFile());
    Load();
    SwapSlots(table, 0, 1);
    // After the load the table is pointed into a folder the test never creates, so the write fails
    // while the file that was read stays where it is.
    table.SettingsPath =
        settings.folder().Child(u"無いフォルダー") + platform::PathSeparator() + u"設定.txt";
    const Status status = SaveSlots(table);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(table.SettingsPath), std::u16string::npos);
    EXPECT_EQ(settings.Bytes(), test::NumberedFile());
}

}  // namespace
}  // namespace brennik
