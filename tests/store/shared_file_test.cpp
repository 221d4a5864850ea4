// A settings file that other programs and other panels share: what they put there
// survives a save byte for byte, in the file's own encoding; what is not settings is left
// alone; a file removed meanwhile is written anew.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "store/slots.h"
#include "support/fake_window_parts.h"
#include "support/settings_file.h"
#include "support/settings_folder.h"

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
    test::FakeButtons buttons;
};

TEST_P(KeptOnSave, ASaveWithoutChangeLeavesTheFileByteForByte) {
    settings.Write(GetParam().bytes);
    ASSERT_TRUE(LoadSlots(table, buttons, settings.path()).ok());
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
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

TEST(SharedFile, AUtf8FileWithoutAMarkShowsItsCaptions) {
    test::SettingsFolder settings;
    settings.Write(Record("0", "\xE6\x96\x99\xE9\x87\x91\xE8\xA1\xA8", "/a.ods") + NumberedFrom(1));
    Module1 table;
    test::FakeButtons buttons;
    ASSERT_TRUE(LoadSlots(table, buttons, settings.path()).ok());
    EXPECT_EQ(buttons.Caption(0), u"料金表");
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
    test::FakeButtons buttons(u"shown");
    const Status loaded = LoadSlots(table, buttons, settings.path());
    EXPECT_EQ(loaded.kind(), ErrorKind::NotSettings);
    EXPECT_NE(loaded.message().find(settings.path()), std::u16string::npos);
    EXPECT_EQ(buttons.Caption(0), u"shown");
    EXPECT_EQ(SaveSlots(table, buttons).kind(), ErrorKind::NotSettings);
    EXPECT_EQ(settings.Bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Store, NotSettings,
    ::testing::Values(ForeignCase{"random_bytes", RandomBytes(3000)},
                      ForeignCase{"nul_bytes", Record("0", std::string("a\0b", 3), "p")},
                      ForeignCase{"a_document", "Dear colleagues,\nthe meeting is moved.\n"}),
    [](const ::testing::TestParamInfo<ForeignCase>& row) { return std::string(row.param.name); });

TEST(SharedFile, AnEmptyFileIsStillSettings) {
    test::SettingsFolder settings;
    settings.Write("");
    Module1 table;
    test::FakeButtons buttons(u"shown");
    ASSERT_TRUE(LoadSlots(table, buttons, settings.path()).ok());
    EXPECT_EQ(buttons.captions, test::FakeButtons().captions);
}

TEST(SharedFile, AFileRemovedWhileThePanelRunsIsWrittenAnewWithWhatItShows) {
    test::SettingsFolder settings;
    settings.Write(NumberedFile());
    Module1 table;
    test::FakeButtons buttons;
    ASSERT_TRUE(LoadSlots(table, buttons, settings.path()).ok());
    settings.Remove();
    SwapSlots(table, buttons, 0, 1);
    ASSERT_TRUE(SaveSlots(table, buttons).ok());
    EXPECT_EQ(settings.Bytes(),
              Record("0", "c1", "p1") + Record("1", "c0", "p0") + NumberedFrom(2));
}

}  // namespace
}  // namespace brennik
