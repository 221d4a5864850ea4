/*
 * Checks which calls LaunchSlot makes for each kind of path, and in what order. The extension
 * selects a route, and the table of routes compares the client's complete log, releases included,
 * with the expected one. A second table makes the look for the target fail and expects no route to
 * start. The remaining tests cover the single look, a slot without a path, and several launches on
 * one client, where object numbers and busy settings carry over from one launch to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launch_failure.h"
#include "launcher/launch_slot.h"
#include "support/expected_calls.h"
#include "support/recording_automation.h"

namespace brennik::test {
namespace {

struct RouteCase {
    const char* name;
    std::u16string path;
    // Compared as a whole, so an extra call, a lost release or a changed order fails the row.
    std::vector<RecordedCall> expected;
};

void PrintTo(const RouteCase& row, std::ostream* out) {
    *out << row.name;
}

class RouteSequence : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteSequence, MakesExactlyTheseCallsAndHandsOver) {
    const RouteCase& row = GetParam();
    RecordingAutomationClient client;

    const Status opened = LaunchSlot(row.path, client);

    EXPECT_EQ(client.calls(), row.expected);
    EXPECT_TRUE(opened.ok()) << Readable(opened.message());
    // The opened program has to go on without any reference held by the launcher.
    EXPECT_TRUE(client.LiveObjects().empty()) << "a reference outlived LaunchSlot";
    EXPECT_EQ(client.BadReleases(), 0u);
}

// The mixed case in XLS, EXE, Htm and TXT shows that the extension is matched without regard to
// case. The match is on the whole extension: Budget.xlsx is no spreadsheet here and goes to the
// fallback.
const std::u16string kBook = u"C:\\data\\Budget 2024.XLS";
const std::u16string kLetter = u"C:\\letters\\お知らせ.doc";
const std::u16string kProgram = u"C:\\Program Files\\Tool\\run.EXE";
const std::u16string kPage = u"C:\\web\\index.Htm";
const std::u16string kNotes = u"C:\\My Notes\\todo list.TXT";
const std::u16string kOther = u"C:\\data\\Budget.xlsx";

// The numbers in Get, Call, Put and Release refer to objects in order of creation, as the #n notes
// mark them. The timeout is raised before Excel is created and put back only after Visible is set,
// so it covers the whole exchange with Excel. The workbook is released before Excel is shown,
// whereas the Word document is released after Word itself.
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
     }},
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
     }},
    {"Program", kProgram, {Start(kProgram, std::nullopt)}},
    {"WebPage",
     kPage,
     {
         ByProgId(u"InternetExplorer.Application"),  // #1 the browser
         Call(1, u"Navigate", {kPage}),
         Put(1, u"Visible", true),
         Release(1),
     }},
    {"Text", kNotes, {Start(u"Notepad.exe", kNotes)}},
    {"Fallback",
     kOther,
     {
         ByProgId(u"WScript.Shell"),  // #1 the shell object
         Call(1, u"Run", {kOther, std::int32_t{1}, true}),
         Release(1),
     }},
};

INSTANTIATE_TEST_SUITE_P(Routes, RouteSequence, ::testing::ValuesIn(kRoutes),
                         [](const auto& row) { return std::string(row.param.name); });

// A slot with a caption and no path: nothing to hand over, so nothing is opened, and the
// failure says so.
struct MissingCase {
    const char* name;
    std::u16string path;
    // The kind of look the route must ask for: Searched for the .exe and .vbs rows, File for the
    // others.
    platform::TargetUse use;
};

void PrintTo(const MissingCase& row, std::ostream* out) {
    *out << row.name;
}

class MissingTarget : public ::testing::TestWithParam<MissingCase> {};

// Every route looks for its target first, the program route and the script shell as the
// system's search would find it; a target that is not there is told as the look tells it, and
// nothing starts (no component offers to create the file or shows a box of its own).
TEST_P(MissingTarget, IsToldBeforeAnyRouteStarts) {
    const MissingCase& row = GetParam();
    RecordingAutomationClient client;
    const Status missing =
        Status::Failure(ErrorKind::NotFound, u"ドライブが見つからないため、開けませんでした。");
    // Has to be set before the launch; a target not named this way counts as there, which the
    // other tests rely on.
    client.MissTarget(row.path, missing);

    const Status opened = LaunchSlot(row.path, client);

    // Looks are logged apart from the calls. This wants exactly one, with the path unchanged and
    // the right use.
    EXPECT_EQ(client.looks(), (std::vector<RecordingAutomationClient::Look>{{row.path, row.use}}));
    // The streamed text is evaluated only when the check fails, and then the log has at least one
    // call, so front() is valid.
    EXPECT_TRUE(client.calls().empty()) << "a route started: " << client.calls().front();
    EXPECT_EQ(opened.kind(), ErrorKind::NotFound);
    // The look's own message comes through word for word, without the sentence that names a failed
    // step around it.
    EXPECT_EQ(opened.message(), missing.message());
}

using platform::TargetUse;
const MissingCase kMissing[] = {
    {"Spreadsheet", u"Q:\\予算.xls", TargetUse::File},
    {"Document", u"\\\\nohost\\share\\お知らせ.doc", TargetUse::File},
    {"Program", u"\\\\nohost\\share\\x.exe", TargetUse::Searched},
    {"WebPage", u"Q:\\x.htm", TargetUse::File},
    {"Text", u"\\\\nohost\\share\\x.txt", TargetUse::File},
    {"Fallback", u"\\\\nohost\\share\\x.vbs", TargetUse::Searched},
};

INSTANTIATE_TEST_SUITE_P(Routes, MissingTarget, ::testing::ValuesIn(kMissing),
                         [](const auto& row) { return std::string(row.param.name); });

// A target that is there goes its route after one look.
TEST(LaunchSlot, LooksForTheTargetOnceBeforeTheRoute) {
    RecordingAutomationClient client;
    EXPECT_TRUE(LaunchSlot(kBook, client).ok());
    EXPECT_EQ(client.looks().size(), 1u);
    EXPECT_FALSE(client.calls().empty());
}

TEST(LaunchSlot, AnEmptyPathOpensNothingAndSaysSo) {
    RecordingAutomationClient client;
    const Status opened = LaunchSlot(u"", client);
    EXPECT_TRUE(client.calls().empty());
    EXPECT_EQ(opened.kind(), ErrorKind::NoTarget);
    // Compared with the shared status instead of a literal, so the wording can change in one
    // place.
    EXPECT_EQ(opened.message(), NothingRegistered().message());
}

// Runs Excel, Word and Excel again on one client, to show that the first run leaves nothing behind
// that alters the second.
TEST(LaunchSlot, SecondSpreadsheetStartsFromTheSettingsTheFirstLeft) {
    RecordingAutomationClient client;

    ASSERT_TRUE(LaunchSlot(kBook, client));
    EXPECT_EQ(client.busyTimeout(), 5000);
    EXPECT_EQ(client.busyErrorSwitch(), false);
    // The first launch logs 11 calls and the Word launch 7, so the loop below covers positions 11
    // to 17 and the second spreadsheet starts at 18.
    const std::size_t first = client.calls().size();

    // A route between them leaves the settings alone.
    ASSERT_TRUE(LaunchSlot(kLetter, client));
    EXPECT_EQ(client.busyTimeout(), 5000);
    EXPECT_EQ(client.busyErrorSwitch(), false);
    const std::size_t second = client.calls().size();
    // The end values alone would not reveal a route that changed the settings and put them back,
    // so each Word call is checked.
    for (std::size_t i = first; i < second; ++i) {
        EXPECT_NE(client.calls()[i].kind, CallKind::SetBusyErrorSwitch);
        EXPECT_NE(client.calls()[i].kind, CallKind::SetBusyTimeout);
    }

    ASSERT_TRUE(LaunchSlot(kBook, client));
    const std::vector<RecordedCall> again(
        client.calls().begin() + static_cast<std::ptrdiff_t>(second), client.calls().end());
    // The same sequence as the Spreadsheet row with higher numbers: the first launch created
    // objects 1 to 3 and Word 4 to 6, so Excel is now 7, its collection 8 and the workbook 9.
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
    EXPECT_TRUE(client.LiveObjects().empty());
}

}  // namespace
}  // namespace brennik::test
