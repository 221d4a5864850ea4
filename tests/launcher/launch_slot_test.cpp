#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_launch_host.h"
#include "launcher/launch_failure.h"
#include "launcher/launch_slot.h"
#include "platform/recording_automation.h"
#include "support/expected_calls.h"

namespace brennik::test {
namespace {

constexpr std::int16_t kSlot = 7;

struct RouteCase {
    const char* name;
    std::u16string path;
    std::vector<RecordedCall> expected;
    // How many calls have been made when the program is told to end.
    std::size_t callsBeforeEnd;
};

void PrintTo(const RouteCase& row, std::ostream* out) {
    *out << row.name;
}

class RouteSequence : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteSequence, MakesExactlyTheseCallsThenEnds) {
    const RouteCase& row = GetParam();
    platform::RecordingAutomationClient client;
    FakeLaunchHost host(&client);

    LaunchPath(row.path, client, host, kSlot);

    EXPECT_EQ(client.calls(), row.expected);
    EXPECT_EQ(host.endCount, 1);
    EXPECT_EQ(host.callsAtEnd, row.callsBeforeEnd);
    EXPECT_TRUE(host.reports.empty());
    EXPECT_TRUE(client.LiveObjects().empty()) << "a reference outlived LaunchSlot";
    EXPECT_EQ(client.BadReleases(), 0u);
}

const std::u16string kBook = u"C:\\data\\Budget 2024.XLS";
const std::u16string kLetter = u"C:\\letters\\お知らせ.doc";
const std::u16string kProgram = u"C:\\Program Files\\Tool\\run.EXE";
const std::u16string kPage = u"C:\\web\\index.Htm";
const std::u16string kNotes = u"C:\\My Notes\\todo list.TXT";
const std::u16string kOther = u"C:\\data\\Budget.xlsx";

const RouteCase kRoutes[] = {
    {"Spreadsheet",
     kBook,
     {
         BusySwitch(true), BusyTimeout(600000),
         ByClassId(kExcelClassId, kExcelApplicationIid),   // #1 Excel
         Get(1, u"Workbooks"),                             // #2 the collection
         Call(2, u"Open", {kBook}, kEnglishUnitedStates),  // #3 the workbook
         Release(3), Release(2), Put(1, u"Visible", true, kEnglishUnitedStates), BusyTimeout(5000),
         BusySwitch(false),
         Release(1),  // Excel is held until LaunchSlot returns
     },
     10},
    {"Document",
     kLetter,
     {
         ByProgId(u"Word.Application", kWordApplicationIid),  // #1 Word
         Get(1, u"Documents"),                                // #2 the collection
         Call(2, u"Open", {kLetter}),                         // #3 the document
         Release(2),
         Put(1, u"Visible", true),
         Release(1),
         Release(3),
     },
     7},
    {"Program", kProgram, {Start(kProgram, std::nullopt)}, 1},
    {"WebPage",
     kPage,
     {
         ByProgId(u"InternetExplorer.Application"),  // #1 the browser
         Call(1, u"Navigate", {kPage}),
         Put(1, u"Visible", true),
         Release(1),
     },
     4},
    {"Text", kNotes, {Start(u"Notepad.exe", kNotes)}, 1},
    {"Fallback",
     kOther,
     {
         ByProgId(u"WScript.Shell"),  // #1 the shell object
         Call(1, u"Run", {kOther, std::int32_t{1}, true}),
         Release(1),
     },
     3},
};

INSTANTIATE_TEST_SUITE_P(Routes, RouteSequence, ::testing::ValuesIn(kRoutes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LaunchSlot, OpensThePathAtTheButtonsIndex) {
    Module1 table;
    for (std::u16string& path : table.SlotPath) {
        path = u"other.txt";
    }
    table.SlotPath[0] = u"first.txt";
    table.SlotPath[39] = u"last.txt";
    for (const std::int16_t index : {std::int16_t{0}, std::int16_t{39}}) {
        platform::RecordingAutomationClient client;
        FakeLaunchHost host;
        LaunchSlot(table, index, client, host);
        ASSERT_EQ(client.calls().size(), 1u);
        EXPECT_EQ(client.calls()[0],
                  Start(u"Notepad.exe", table.SlotPath[static_cast<std::size_t>(index)]));
    }
}

// A slot with a caption and no path: nothing to hand over, so nothing is opened, the
// user is told, and the program stays whatever the box says.
TEST(LaunchSlot, ASlotWithoutAPathOpensNothingSaysSoAndStays) {
    platform::RecordingAutomationClient client;
    FakeLaunchHost host(&client);
    LaunchPath(u"", client, host, kSlot);
    EXPECT_TRUE(client.calls().empty());
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0], NothingRegistered().message());
    EXPECT_EQ(host.endCount, 0);
    EXPECT_EQ(host.stayOpenReads, 0);
}

struct StayOpenCase {
    const char* name;
    std::u16string path;
    std::int16_t box;
    int ends;
};

void PrintTo(const StayOpenCase& row, std::ostream* out) {
    *out << row.name;
}

class StayOpenRule : public ::testing::TestWithParam<StayOpenCase> {};

TEST_P(StayOpenRule, EndsOnlyWhenTheBoxIsClear) {
    const StayOpenCase& row = GetParam();
    platform::RecordingAutomationClient client;
    FakeLaunchHost host(&client);
    host.stayOpen = row.box;

    LaunchPath(row.path, client, host, kSlot);

    EXPECT_EQ(host.stayOpenReads, 1);
    EXPECT_EQ(host.endCount, row.ends);
    EXPECT_TRUE(host.reports.empty());
    EXPECT_TRUE(client.LiveObjects().empty());
}

const StayOpenCase kStayOpen[] = {
    {"ClearAfterSpreadsheet", kBook, 0, 1},
    {"TickedAfterSpreadsheet", kBook, 1, 0},
    {"ClearAfterProgram", kProgram, 0, 1},
    {"TickedAfterProgram", kProgram, 1, 0},
    {"ClearAfterFallback", kOther, 0, 1},
    {"TickedAfterFallback", kOther, 1, 0},
    // Any value but 0 keeps the program.
    {"OtherValueKeeps", kPage, 2, 0},
    {"NegativeValueKeeps", kLetter, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Box, StayOpenRule, ::testing::ValuesIn(kStayOpen),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LaunchSlot, SecondSpreadsheetStartsFromTheSettingsTheFirstLeft) {
    Module1 table;
    table.SlotPath[1] = kBook;
    table.SlotPath[2] = kLetter;
    platform::RecordingAutomationClient client;
    FakeLaunchHost host;
    host.stayOpen = 1;

    LaunchSlot(table, 1, client, host);
    EXPECT_EQ(client.busyTimeout(), 5000);
    EXPECT_EQ(client.busyErrorSwitch(), false);
    const std::size_t first = client.calls().size();

    // A route between them leaves the settings alone.
    LaunchSlot(table, 2, client, host);
    EXPECT_EQ(client.busyTimeout(), 5000);
    EXPECT_EQ(client.busyErrorSwitch(), false);
    const std::size_t second = client.calls().size();
    for (std::size_t i = first; i < second; ++i) {
        EXPECT_NE(client.calls()[i].kind, CallKind::SetBusyErrorSwitch);
        EXPECT_NE(client.calls()[i].kind, CallKind::SetBusyTimeout);
    }

    LaunchSlot(table, 1, client, host);
    const std::vector<RecordedCall> again(
        client.calls().begin() + static_cast<std::ptrdiff_t>(second), client.calls().end());
    const std::vector<RecordedCall> expected{
        BusySwitch(true),
        BusyTimeout(600000),
        ByClassId(kExcelClassId, kExcelApplicationIid),   // #7
        Get(7, u"Workbooks"),                             // #8
        Call(8, u"Open", {kBook}, kEnglishUnitedStates),  // #9
        Release(9),
        Release(8),
        Put(7, u"Visible", true, kEnglishUnitedStates),
        BusyTimeout(5000),
        BusySwitch(false),
        Release(7),
    };
    EXPECT_EQ(again, expected);
    EXPECT_EQ(host.endCount, 0);
    EXPECT_TRUE(client.LiveObjects().empty());
}

}  // namespace
}  // namespace brennik::test
