/*
 * Makes one step of a launch fail and checks what LaunchSlot leaves behind. A table drives the
 * main test: each row names a path, the position of the failing call, the step the message must
 * name and the full list of calls expected, cleanup included. The recording client makes the
 * failure happen, logs the calls and tracks which objects are still referenced. The single tests
 * after it cover results of an unexpected type, the wording of the message and the busy settings
 * after a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launch_slot.h"
#include "platform/open_steps.h"
#include "support/expected_calls.h"
#include "support/recording_automation.h"

namespace brennik::test {
namespace {

using platform::OpenStep;
using platform::OpenStepName;

constexpr char16_t kReason[] = u"サーバーが応答しません。";
// The reason as the one sentence of the message holds it, without its full stop.
constexpr char16_t kReasonInTheSentence[] = u"サーバーが応答しません";

struct FailureCase {
    const char* name;
    std::u16string path;
    // The position of the call that fails.
    std::size_t failAt;
    // What failed; the message names it in the system's words.
    OpenStep step;
    // The whole log of the launch: the calls up to and including the failing one, then the
    // cleanup, in order.
    std::vector<RecordedCall> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase; failures then show the row's name rather than its raw bytes.
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

// Spells out the sentence independently of the launcher, with only the step's name shared. The
// reason goes in without its full stop, because the sentence goes on after it with a closing
// bracket and a stop of its own.
std::u16string MessageFor(const FailureCase& row) {
    return u"「" + row.path + u"」を開けませんでした（" + std::u16string(OpenStepName(row.step)) +
           u": " + kReasonInTheSentence + u"）。";
}

class StepFailure : public ::testing::TestWithParam<FailureCase> {};

// A failing step stops the route, lets go of every reference, puts the busy settings
// back, and is reported.
TEST_P(StepFailure, StopsReleasesAndReports) {
    const FailureCase& row = GetParam();
    RecordingAutomationClient client;
    // Positions count from 0 over the whole log, settings and releases included. For ExcelVisible
    // the switch, the timeout, the creation, Workbooks, Open and two releases take 0 to 6, so the
    // Put is 7.
    client.FailCall(row.failAt, kReason);

    const Status opened = LaunchSlot(row.path, client);

    EXPECT_EQ(client.calls(), row.expected);
    // Stops here if the launch succeeded, since the message checked next only has a meaning for a
    // failure.
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.message(), MessageFor(row));
    EXPECT_TRUE(client.LiveObjects().empty()) << "a reference was not released";
    EXPECT_EQ(client.BadReleases(), 0u);
}

// The extension picks the route. These strings must be defined before kFailures, which copies them
// while it is being initialized.
const std::u16string kBook = u"C:\\data\\予算.xls";
const std::u16string kLetter = u"C:\\letters\\Brief.doc";
const std::u16string kPage = u"C:\\web\\index.html";
const std::u16string kProgram = u"C:\\Tools\\run.exe";
const std::u16string kNotes = u"C:\\notes\\todo.txt";
const std::u16string kOther = u"C:\\data\\missing.pdf";

// Objects are numbered in the order they are created: 1 the application, 2 its collection, 3 the
// opened file. A call that fails creates none, so ExcelOpen releases 2 and 1 but has no 3. In the
// Excel rows the busy settings go back before the application is released. WordVisible releases 3
// last, because the Word route still holds the document while it shows the window.
const FailureCase kFailures[] = {
    {"ExcelCreate",
     kBook,
     2,
     OpenStep::ExcelCreate,
     {BusySwitch(true), BusyTimeout(600000), ByClassId(kExcelClassId, kExcelApplicationIid),
      BusyTimeout(5000), BusySwitch(false)}},
    {"ExcelWorkbooks",
     kBook,
     3,
     OpenStep::ExcelWorkbooks,
     {BusySwitch(true), BusyTimeout(600000), ByClassId(kExcelClassId, kExcelApplicationIid),
      Get(1, u"Workbooks"), BusyTimeout(5000), BusySwitch(false), Release(1)}},
    {"ExcelOpen",
     kBook,
     4,
     OpenStep::ExcelOpen,
     {BusySwitch(true), BusyTimeout(600000), ByClassId(kExcelClassId, kExcelApplicationIid),
      Get(1, u"Workbooks"), Call(2, u"Open", {kBook}, kEnglishUnitedStates), Release(2),
      BusyTimeout(5000), BusySwitch(false), Release(1)}},
    {"ExcelVisible",
     kBook,
     7,
     OpenStep::ExcelVisible,
     {BusySwitch(true), BusyTimeout(600000), ByClassId(kExcelClassId, kExcelApplicationIid),
      Get(1, u"Workbooks"), Call(2, u"Open", {kBook}, kEnglishUnitedStates), Release(3), Release(2),
      Put(1, u"Visible", true, kEnglishUnitedStates), BusyTimeout(5000), BusySwitch(false),
      Release(1)}},
    {"WordCreate",
     kLetter,
     0,
     OpenStep::WordCreate,
     {ByProgId(u"Word.Application", kWordApplicationIid)}},
    {"WordDocuments",
     kLetter,
     1,
     OpenStep::WordDocuments,
     {ByProgId(u"Word.Application", kWordApplicationIid), Get(1, u"Documents"), Release(1)}},
    {"WordOpen",
     kLetter,
     2,
     OpenStep::WordOpen,
     {ByProgId(u"Word.Application", kWordApplicationIid), Get(1, u"Documents"),
      Call(2, u"Open", {kLetter}), Release(2), Release(1)}},
    {"WordVisible",
     kLetter,
     4,
     OpenStep::WordVisible,
     {ByProgId(u"Word.Application", kWordApplicationIid), Get(1, u"Documents"),
      Call(2, u"Open", {kLetter}), Release(2), Put(1, u"Visible", true), Release(1), Release(3)}},
    {"BrowserCreate",
     kPage,
     0,
     OpenStep::BrowserCreate,
     {ByProgId(u"InternetExplorer.Application")}},
    {"BrowserNavigate",
     kPage,
     1,
     OpenStep::BrowserNavigate,
     {ByProgId(u"InternetExplorer.Application"), Call(1, u"Navigate", {kPage}), Release(1)}},
    {"BrowserVisible",
     kPage,
     2,
     OpenStep::BrowserVisible,
     {ByProgId(u"InternetExplorer.Application"), Call(1, u"Navigate", {kPage}),
      Put(1, u"Visible", true), Release(1)}},
    {"ProgramStart", kProgram, 0, OpenStep::ProgramStart, {Start(kProgram, std::nullopt)}},
    {"NotepadStart", kNotes, 0, OpenStep::NotepadStart, {Start(u"Notepad.exe", kNotes)}},
    {"ShellCreate", kOther, 0, OpenStep::ShellCreate, {ByProgId(u"WScript.Shell")}},
    {"ShellRun",
     kOther,
     1,
     OpenStep::ShellRun,
     {ByProgId(u"WScript.Shell"), Call(1, u"Run", {kOther, std::int32_t{1}, true}), Release(1)}},
};

INSTANTIATE_TEST_SUITE_P(Steps, StepFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// Workbooks answers with a number here, so the call itself succeeds but leaves nothing to call
// Open on. The route has to treat that as a failure of the Workbooks step and supply a reason of
// its own.
TEST(LaunchFailure, ACollectionThatIsNoObjectStopsTheRoute) {
    RecordingAutomationClient client;
    client.SetResult(u"Workbooks", std::int32_t{5});

    const Status opened = LaunchSlot(u"a.xls", client);

    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.message(), u"「a.xls」を開けませんでした（" +
                                    std::u16string(OpenStepName(OpenStep::ExcelWorkbooks)) +
                                    u": オブジェクトが返されませんでした）。");
    EXPECT_TRUE(client.LiveObjects().empty());
    // An unset value would not equal 5000, so this also shows that the route did write the
    // timeout.
    EXPECT_EQ(client.busyTimeout(), 5000);
    EXPECT_EQ(client.busyErrorSwitch(), false);
}

// Unlike the collection, the result of Open is not needed to go on: the route can still show Word
// through the application object.
TEST(LaunchFailure, OpenThatReturnsNoObjectIsStillASuccess) {
    RecordingAutomationClient client;
    client.SetResult(u"Open", std::monostate{});

    const Status opened = LaunchSlot(u"a.doc", client);

    EXPECT_TRUE(opened.ok()) << Readable(opened.message());
    EXPECT_TRUE(client.LiveObjects().empty());
}

// The path itself holds %2 and %1. If the message were built by replacing markers one after
// another, text already put in could be replaced again; the path must come out unchanged.
TEST(LaunchFailure, MessageKeepsPlaceholdersInThePathAndNamesAMissingReason) {
    RecordingAutomationClient client;
    client.FailName(u"Notepad.exe", u"");

    const Status opened = LaunchSlot(u"C:\\%2\\%1.txt", client);

    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.message(), u"「C:\\%2\\%1.txt」を開けませんでした（" +
                                    std::u16string(OpenStepName(OpenStep::NotepadStart)) +
                                    u": 理由は知らされませんでした）。");
}

TEST(LaunchFailure, AFailedSpreadsheetLeavesTheNextRunAt5000AndOff) {
    RecordingAutomationClient client;
    // Failing by name hits Open wherever it stands in the log, when the timeout is already raised
    // to 600000.
    client.FailName(u"Open");

    ASSERT_FALSE(LaunchSlot(u"a.xls", client));
    EXPECT_EQ(client.busyTimeout(), 5000);
    EXPECT_EQ(client.busyErrorSwitch(), false);
}

}  // namespace
}  // namespace brennik::test
