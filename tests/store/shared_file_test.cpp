// A settings file that other programs and other panels share: what they put there
// survives a save byte for byte, in the file's own encoding; what is not settings is left
// alone; a file removed meanwhile is written anew.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_check.h"
#include "store/slots.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"
#include "support/shown_captions.h"

namespace brennik {
namespace {

using test::NumberedFile;
using test::Record;

// The 40 records of NumberedFile from record first on.
std::string NumberedFrom(int first) {
    const std::string all = NumberedFile();
    return all.substr(all.find("\"" + std::to_string(first) + "\",\"c"));
}

struct KeptCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const KeptCase& row, std::ostream* out) {
    *out << row.name;
}

class KeptOnSave : public ::testing::TestWithParam<KeptCase> {
protected:
    test::SettingsFolder settings;
    Module1 table;
};

TEST_P(KeptOnSave, ASaveWithoutChangeLeavesTheFileByteForByte) {
    settings.Write(GetParam().bytes);
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(), GetParam().bytes);
}

const KeptCase kKept[] = {
    {"doubled_quotes_as_csv_tools_write_them",
     Record("0", "\x8E\xD0\x92\xB7\x82\xCC\"\"\x8E\x8A\x8B\x7D\"\"\x83\x74\x83\x40\x83\x43\x83\x8B",
            "/home/u/\"\"q\"\".txt") +
         NumberedFrom(1)},
    {"records_after_the_fortieth", NumberedFile() + Record("40", "x", "y") + "tail\n"},
    {"utf8_without_a_mark",
     Record("0", "\xE6\x96\x99\xE9\x87\x91\xE8\xA1\xA8", "/\xE9\x87\x91.ods") + NumberedFrom(1)},
    {"blanks_lone_lf_and_an_invalid_byte", " \"0\" , \"a\x80\" ,\"b\"\n" + NumberedFrom(1)},
};

INSTANTIATE_TEST_SUITE_P(Store, KeptOnSave, ::testing::ValuesIn(kKept),
                         [](const ::testing::TestParamInfo<KeptCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(SharedFile, ARemovedFileIsWrittenAnewInTheEncodingItWasIn) {
    test::SettingsFolder settings;
    settings.Write("\xEF\xBB\xBF" + Record("0", "caf\xC3\xA9", "/a") + NumberedFrom(1));
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    settings.Remove();
    SwapSlots(table, 1, 2);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(), "\xEF\xBB\xBF" + Record("0", "caf\xC3\xA9", "/a") +
                                    Record("1", "c2", "p2") + Record("2", "c1", "p1") +
                                    NumberedFrom(3));
}

TEST(SharedFile, AUtf8FileWithoutAMarkShowsItsCaptions) {
    test::SettingsFolder settings;
    settings.Write(Record("0", "\xE6\x96\x99\xE9\x87\x91\xE8\xA1\xA8", "/a.ods") + NumberedFrom(1));
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    EXPECT_EQ(test::Shown(table, 0), u"料金表");
}

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

struct ForeignCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const ForeignCase& row, std::ostream* out) {
    *out << row.name;
}

class NotSettings : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(NotSettings, IsRefusedAndNeverOverwritten) {
    test::SettingsFolder settings;
    settings.Write(GetParam().bytes);
    Module1 table;
    test::ShowEverywhere(table, u"shown");
    const Status loaded = LoadSlots(table, settings.path());
    EXPECT_EQ(loaded.kind(), ErrorKind::NotSettings);
    EXPECT_NE(loaded.message().find(settings.path()), std::u16string::npos);
    EXPECT_EQ(test::Shown(table, 0), u"shown");
    EXPECT_TRUE(SaveSlots(table).ok()) << "nothing changed, nothing to save";
    SwapSlots(table, 0, 1);
    EXPECT_EQ(SaveSlots(table).kind(), ErrorKind::NotSettings);
    EXPECT_EQ(settings.Bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Store, NotSettings,
    ::testing::Values(ForeignCase{"random_bytes", RandomBytes(3000)},
                      ForeignCase{"nul_bytes", Record("0", std::string("a\0b", 3), "p")},
                      ForeignCase{"a_document", "Dear colleagues,\nthe meeting is moved.\n"}),
    [](const ::testing::TestParamInfo<ForeignCase>& row) { return std::string(row.param.name); });

// An empty file, or one of blank lines, is settings that name no slot; a drop adds its
// record at the top.
TEST(SharedFile, AnEmptyFileIsStillSettings) {
    for (const std::string& empty : {std::string(), std::string(130, '\r')}) {
        test::SettingsFolder settings;
        settings.Write(empty);
        Module1 table;
        test::ShowEverywhere(table, u"shown");
        ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
        EXPECT_EQ(table.ShownCaption, SlotTexts{});
        ASSERT_TRUE(RegisterDroppedFile(table, 3, test::FakeDrop(true, {u"a.txt"})).ok());
        EXPECT_EQ(settings.Bytes(),
                  Record("3", "a", "a.txt", empty.empty() ? "\r\n" : "\r") + empty);
    }
}

// Blank lines before the first record hide nothing.
TEST(SharedFile, BlankLinesBeforeTheFirstRecordHideNothing) {
    test::SettingsFolder settings;
    settings.Write(std::string(130, '\r') + "\"0\",\"a\"");
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    EXPECT_EQ(test::Shown(table, 0), u"a");
}

TEST(SharedFile, AFileRemovedWhileThePanelRunsIsWrittenAnewWithWhatItShows) {
    test::SettingsFolder settings;
    settings.Write(NumberedFile());
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    settings.Remove();
    SwapSlots(table, 0, 1);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(),
              Record("0", "c1", "p1") + Record("1", "c0", "p0") + NumberedFrom(2));
}

// The first records of NumberedFile, as a file cut short holds them.
std::string NumberedUpTo(int count) {
    return NumberedFile().substr(0, NumberedFile().find("\"" + std::to_string(count) + "\",\"c"));
}

// The file the swap saves: NumberedFile, or another program's edit of it, with records 0
// and 1 exchanged.
std::string SwappedIn(const std::string& file) {
    return Record("0", "c1", "p1") + Record("1", "c0", "p0") + file.substr(NumberedUpTo(2).size());
}

// An editor that saves in place (truncate, then write) while the panel saves: what the
// panel finds first, and what the file holds once the editor is done (at the first look
// the panel waits for; "" when it never gets done).
struct SettleCase {
    const char* name;
    std::string found;
    std::string finished;
    int waits;
    std::string saved;   // after the panel's swap of slots 0 and 1 (and 上書き when asked)
    bool asked = false;  // the file emptied the slots the swap changed: a conflict
};

void PrintTo(const SettleCase& row, std::ostream* out) {
    *out << row.name;
}

class Settle : public ::testing::TestWithParam<SettleCase> {
protected:
    Settle() {
        settings.Write(NumberedFile());
        options.settle.sleep = [this](std::chrono::milliseconds interval) {
            EXPECT_EQ(interval, options.settle.interval);
            if (++waits == 1 && !GetParam().finished.empty()) {
                settings.Write(GetParam().finished);
            }
        };
    }

    test::SettingsFolder settings;
    Module1 table;
    StoreOptions options;
    int waits = 0;
};

TEST_P(Settle, AFileBeingRewrittenIsGivenItsSecondThenTakenAsItIs) {
    ASSERT_TRUE(LoadSlots(table, settings.path(), options).ok());
    ASSERT_EQ(waits, 0);
    SwapSlots(table, 0, 1);
    settings.Write(GetParam().found);
    Status saved = SaveSlots(table, options);
    EXPECT_EQ(waits, GetParam().waits);
    if (GetParam().asked) {
        ASSERT_EQ(saved.kind(), ErrorKind::Conflict);
        saved = AnswerConflict(table, ConflictAnswer::Overwrite, options);
    }
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(settings.Bytes(), GetParam().saved);
}

const std::string kEdited = Record("0", "c0", "p0") + Record("1", "c1", "p1") +
                            Record("2", "edited", "e") +
                            NumberedFile().substr(NumberedUpTo(3).size());

INSTANTIATE_TEST_SUITE_P(
    Store, Settle,
    ::testing::Values(
        SettleCase{"whole_at_once", NumberedFile(), "", 0, SwappedIn(NumberedFile())},
        SettleCase{"empty_then_written", "", kEdited, 1, SwappedIn(kEdited)},
        SettleCase{"cut_short_then_written", NumberedUpTo(3), kEdited, 1, SwappedIn(kEdited)},
        // A file that stays short for the whole second is what the other program meant.
        SettleCase{"stays_short", NumberedUpTo(37), "", 10, SwappedIn(NumberedUpTo(37))},
        SettleCase{"stays_empty", "", "", 10, Record("0", "c1", "p1") + Record("1", "c0", "p0"),
                   true}),
    [](const ::testing::TestParamInfo<SettleCase>& row) { return std::string(row.param.name); });

// The first load meets the file in the middle of another program's rewrite in place: what it
// finds, what the file holds at the first look it waits for ("" when the rewrite never ends),
// how many looks it waits for, and what slots 2, 3 and 39 then show. Nothing is known of the
// file yet, so a whole file of fewer records is what the other program meant.
struct FirstLoadCase {
    const char* name;
    std::string found;
    std::string finished;
    int waits;
    std::array<std::u16string, 3> shown;
};

void PrintTo(const FirstLoadCase& row, std::ostream* out) {
    *out << row.name;
}

class FirstLoadSettles : public ::testing::TestWithParam<FirstLoadCase> {};

TEST_P(FirstLoadSettles, AFileBeingRewrittenIsGivenItsSecond) {
    const FirstLoadCase& row = GetParam();
    test::SettingsFolder settings;
    settings.Write(row.found);
    StoreOptions options;
    int waits = 0;
    options.settle.sleep = [&](std::chrono::milliseconds) {
        if (++waits == 1 && !row.finished.empty()) {
            settings.Write(row.finished);
        }
    };
    Module1 table;
    ASSERT_TRUE(LoadSlotsAtStartup(table, settings.path(), options).ok());
    EXPECT_EQ(waits, row.waits);
    EXPECT_EQ((std::array{test::Shown(table, 2), test::Shown(table, 3), test::Shown(table, 39)}),
              row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Store, FirstLoadSettles,
    ::testing::Values(
        FirstLoadCase{"whole_at_once", NumberedFile(), "", 0, {u"c2", u"c3", u"c39"}},
        FirstLoadCase{"empty_then_written", "", NumberedFile(), 1, {u"c2", u"c3", u"c39"}},
        FirstLoadCase{"cut_inside_a_record_then_written",
                      NumberedUpTo(3) + "\"3\",\"c",
                      NumberedFile(),
                      1,
                      {u"c2", u"c3", u"c39"}},
        FirstLoadCase{"whole_records_fewer_than_forty", NumberedUpTo(3), "", 0, {u"c2", u"", u""}},
        FirstLoadCase{"stays_empty", "", "", 10, {u"", u"", u""}}),
    [](const ::testing::TestParamInfo<FirstLoadCase>& row) { return std::string(row.param.name); });

TEST(SharedFile, AClicksReReadWaitsForAFileBeingRewritten) {
    test::SettingsFolder settings;
    settings.Write(NumberedFile());
    Module1 table;
    StoreOptions options;
    ASSERT_TRUE(LoadSlots(table, settings.path(), options).ok());
    settings.Write("");
    options.settle.sleep = [&](std::chrono::milliseconds) { settings.Write(kEdited); };
    ASSERT_TRUE(LoadSlots(table, settings.path(), options).ok());
    EXPECT_EQ(test::Shown(table, 2), u"edited");
    EXPECT_EQ(test::Shown(table, 39), u"c39");
}

// The panel has loaded NumberedFile and swapped slots 0 and 1, not saved yet.
class SwappedPanel : public ::testing::Test {
protected:
    void SetUp() override {
        settings.Write(NumberedFile());
        ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
        SwapSlots(table, 0, 1);
    }

    test::SettingsFolder settings;
    Module1 table;
    StoreOptions options;
};

// Another panel's save between this one's read and its replacement: the file is read and
// merged again, so both survive; a file that never holds still is reported.
TEST_F(SwappedPanel, AFileChangedBeforeTheReplacementIsReadAndMergedAgain) {
    int replaces = 0;
    options.beforeReplace = [&] {
        if (++replaces == 1) {
            settings.Write(kEdited);
        }
    };
    ASSERT_TRUE(SaveSlots(table, options).ok());
    EXPECT_EQ(replaces, 2);
    EXPECT_EQ(settings.Bytes(), SwappedIn(kEdited));
}

TEST_F(SwappedPanel, AFileThatKeepsChangingIsReportedAndTheChangesWait) {
    int replaces = 0;
    options.beforeReplace = [&] {
        ++replaces;
        settings.Write(kEdited);
    };
    const Status status = SaveSlots(table, options);
    EXPECT_EQ(status.kind(), ErrorKind::Changed);
    EXPECT_NE(status.message().find(settings.path()), std::u16string::npos);
    EXPECT_EQ(replaces, options.replaceRounds);
    EXPECT_EQ(settings.Bytes(), kEdited);
    EXPECT_TRUE(table.ChangedInPanel[0]);
    EXPECT_EQ(test::Shown(table, 0), u"c1");
}

// An editor's save that reaches the file after the save last looked at its identity, just
// before the new file takes its place (on a file system with coarse times, sshfs, an
// in-place rewrite of the same size looks so at any moment): the bytes tell it, the file is
// read and merged again, and both changes survive.
struct LateEdit {
    const char* name;
    void (*save)(const test::SettingsFolder& settings, const std::string& bytes);
};

void PrintTo(const LateEdit& row, std::ostream* out) {
    *out << row.name;
}

class LateEditWhileSaving : public SwappedPanel, public ::testing::WithParamInterface<LateEdit> {};

TEST_P(LateEditWhileSaving, IsReadAndMergedNotOverwritten) {
    int renames = 0;
    options.beforeRename = [&] {
        if (++renames == 1) {
            GetParam().save(settings, kEdited);
        }
    };
    ASSERT_TRUE(SaveSlots(table, options).ok());
    EXPECT_EQ(renames, 2);
    EXPECT_EQ(settings.Bytes(), SwappedIn(kEdited));
}

INSTANTIATE_TEST_SUITE_P(
    Store, LateEditWhileSaving,
    ::testing::Values(LateEdit{"rewritten_in_place",
                               [](const test::SettingsFolder& settings, const std::string& bytes) {
                                   test::WriteBytes(settings.path(), bytes);
                               }},
                      LateEdit{"a_new_file_in_its_place",
                               [](const test::SettingsFolder& settings, const std::string& bytes) {
                                   settings.Write(bytes);
                               }}),
    [](const ::testing::TestParamInfo<LateEdit>& row) { return std::string(row.param.name); });

// Another panel saving holds the lock: the save waits, then says so and keeps the changes.
TEST_F(SwappedPanel, ASaveWhileAnotherPanelHoldsTheLockIsReportedAndTheChangesWait) {
    const Result<platform::FileLock> held =
        platform::FileLock::Acquire(settings.path(), std::chrono::milliseconds(0));
    ASSERT_TRUE(held.ok());
    options.lockWait = std::chrono::milliseconds(50);
    EXPECT_EQ(SaveSlots(table, options).kind(), ErrorKind::InUse);
    EXPECT_EQ(RegisterDroppedFile(table, 5, test::FakeDrop(true, {u"a.txt"}), options).kind(),
              ErrorKind::InUse);
    EXPECT_EQ(settings.Bytes(), NumberedFile());
    EXPECT_TRUE(table.ChangedInPanel[0]);
    EXPECT_TRUE(table.ChangedInPanel[5]);
}

// While another panel saves, the file's name can be missing for a moment (Windows replaces
// a file in steps). A first start that finds no file then waits for that panel's lock
// before it creates one, so that it never puts empty slots in place of the saved file.
TEST(SharedFile, AFirstStartCreatesNoFileWhileAnotherPanelHoldsTheLock) {
    test::SettingsFolder settings;
    settings.Remove();
    const Result<platform::FileLock> held =
        platform::FileLock::Acquire(settings.path(), std::chrono::milliseconds(0));
    ASSERT_TRUE(held.ok() && held.value().held());
    StoreOptions options;
    options.lockWait = std::chrono::milliseconds(50);
    Module1 table;
    EXPECT_EQ(LoadSlotsAtStartup(table, settings.path(), options).kind(), ErrorKind::InUse);
    EXPECT_EQ(test::EntryNames(settings.folder().text()),
              (std::vector<std::u16string>{u"設定.txt.lock", u"設定.txt.saving"}));
}

// A load (a click's re-read, another panel's start) that finds no file then looks again once
// the saving panel's lock is free, and shows what it saved.
TEST(SharedFile, ALoadThatFindsNoFileDuringAnotherPanelsSaveReadsTheSavedFile) {
    test::SettingsFolder settings;
    settings.Write(NumberedFile());
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    std::optional<Result<platform::FileLock>> held(
        platform::FileLock::Acquire(settings.path(), std::chrono::milliseconds(0)));
    ASSERT_TRUE(held->ok() && held->value().held());
    settings.Remove();
    Status loaded = Status::Ok();
    std::thread load([&] { loaded = LoadSlots(table, settings.path()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the load finds no file
    settings.Write(kEdited);
    held.reset();
    load.join();
    EXPECT_EQ(loaded.kind(), ErrorKind::None);
    EXPECT_EQ(test::Shown(table, 2), u"edited");
}

// A file that appears while the panel creates it (another panel's first start, or a save
// into a file removed meanwhile) is never replaced: it is read and used.
TEST(SharedFile, AFileThatAppearsWhileTheFirstStartCreatesOneIsReadNotReplaced) {
    test::SettingsFolder settings;
    settings.Remove();
    Module1 table;
    StoreOptions options;
    options.beforeReplace = [&] { settings.Write(kEdited); };
    ASSERT_TRUE(LoadSlotsAtStartup(table, settings.path(), options).ok());
    EXPECT_EQ(settings.Bytes(), kEdited);
    EXPECT_EQ(test::Shown(table, 2), u"edited");
}

TEST_F(SwappedPanel, AFileThatAppearsWhileASaveWritesItAnewIsMergedNotReplaced) {
    settings.Remove();
    int replaces = 0;
    options.beforeReplace = [&] {
        if (++replaces == 1) {
            settings.Write(kEdited);
        }
    };
    ASSERT_TRUE(SaveSlots(table, options).ok());
    EXPECT_EQ(settings.Bytes(), SwappedIn(kEdited));
}

// A last record without a line end stays without one; rewritten, it takes its own place
// and no line end either. One whose quotation mark never closes reads to the end.
TEST(SharedFile, ALastRecordWithoutALineEndStaysSo) {
    for (const std::string last : {"\"39\",\"c39\",\"p39\"", "\"39\",\"c39\",\"p39"}) {
        SCOPED_TRACE(last);
        test::SettingsFolder settings;
        settings.Write(NumberedUpTo(39) + last);
        Module1 table;
        ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
        EXPECT_EQ(table.ShownPath[39], u"p39");
        SwapSlots(table, 0, 1);
        ASSERT_TRUE(SaveSlots(table).ok());
        EXPECT_EQ(settings.Bytes(), SwappedIn(NumberedUpTo(39) + last));
        SwapSlots(table, 38, 39);
        ASSERT_TRUE(SaveSlots(table).ok());
        EXPECT_EQ(settings.Bytes(), SwappedIn(NumberedUpTo(38)) + Record("38", "c39", "p39") +
                                        Record("39", "c38", "p38", ""));
    }
}

// A quotation mark that never closes ends with its line; a record for the next slot goes on
// a line of its own after it, with the file's own line end.
TEST(SharedFile, ARecordWhoseQuotationMarkNeverClosesEndsWithItsLine) {
    test::SettingsFolder settings;
    settings.Write(NumberedUpTo(20) + "\"20\",\"c20\",\"p20\n");
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, settings.path()).ok());
    EXPECT_EQ(table.ShownPath[20], u"p20");
    SwapSlots(table, 20, 21);
    ASSERT_TRUE(SaveSlots(table).ok());
    EXPECT_EQ(settings.Bytes(),
              NumberedUpTo(20) + Record("20", "", "", "\n") + Record("21", "c20", "p20", "\n"));
}

}  // namespace
}  // namespace brennik
