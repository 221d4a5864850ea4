#include <windows.h>

#include <objbase.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "launcher/launch_slot.h"
#include "platform/missing_target.h"
#include "standin_fixture.h"

namespace brennik::test {
namespace {

using Lines = std::vector<std::u16string>;
using namespace std::chrono_literals;

// How long a started program may take to write its last line.
constexpr auto kProbeWait = 15s;

std::u16string Text(const std::filesystem::path& path) {
    return path.u16string();
}

// The message filter registered for the thread now (nullptr: COM's own handling).
IMessageFilter* CurrentFilter() {
    // COM has no call that merely reads the filter. Registering nullptr hands back the current
    // one, and the second call puts it back.
    IMessageFilter* current = nullptr;
    CoRegisterMessageFilter(nullptr, &current);
    IMessageFilter* none = nullptr;
    // Receives what the first call left registered, which is nothing.
    CoRegisterMessageFilter(current, &none);
    if (current != nullptr) {
        current->Release();  // COM holds its own reference again
    }
    // The reference has been given up, so the pointer serves for comparing with nullptr and must
    // not be called through.
    return current;
}

// The COM client, noting each busy setting in the stand-ins' log as it is made, with
// whether a message filter is then registered for the thread: one sequence shows the
// busy settings among the calls the servers see.
class BusyNotingClient final : public platform::AutomationClient {
public:
    // Keeps references to both and owns neither, so they must outlive this object.
    BusyNotingClient(platform::AutomationClient& client, const StandInOrders& orders)
        : client_(client), orders_(orders) {}

    // The files the tables name stand for files that are there (the stand-ins never open
    // them); any other target is looked for by the client.
    Status LookForTarget(const std::u16string& path, platform::TargetUse use) override {
        // The comparison is exact, including case and the closing backslash. A new table path
        // outside these folders would be looked for on the real disk and reported as missing.
        for (const std::u16string_view there :
             {u"C:\\データ\\", u"C:\\letters\\", u"C:\\web pages\\"}) {
            if (path.starts_with(there)) {
                return Status::Ok();
            }
        }
        return client_.LookForTarget(path, use);
    }
    // This and the forwarding calls below add no line of their own; the servers log what reaches
    // them.
    Result<platform::ObjectRef> CreateByClassId(const std::u16string& clsid,
                                                const std::u16string& iid) override {
        return client_.CreateByClassId(clsid, iid);
    }
    Result<platform::ObjectRef> CreateByProgId(const std::u16string& progId,
                                               const std::u16string& iid) override {
        return client_.CreateByProgId(progId, iid);
    }
    Result<platform::Value> GetProperty(platform::ObjectRef object, const std::u16string& name,
                                        platform::Locale locale) override {
        return client_.GetProperty(object, name, locale);
    }
    Status PutProperty(platform::ObjectRef object, const std::u16string& name,
                       const platform::Value& value, platform::Locale locale) override {
        return client_.PutProperty(object, name, value, locale);
    }
    Result<platform::Value> CallMethod(platform::ObjectRef object, const std::u16string& name,
                                       const std::vector<platform::Value>& arguments,
                                       platform::Locale locale) override {
        return client_.CallMethod(object, name, arguments, locale);
    }
    void Release(platform::ObjectRef object) override { client_.Release(object); }
    Status StartProcess(const platform::ProcessStart& start) override {
        return client_.StartProcess(start);
    }
    Status OpenWithAssociation(const std::u16string& path) override {
        return client_.OpenWithAssociation(path);
    }

    void SetBusyErrorSwitch(bool on) override {
        // The setting is made first and noted after, so the note tells the state it led to: "on"
        // is expected with a filter, "off" without one.
        client_.SetBusyErrorSwitch(on);
        Note(on ? u"client busy switch on" : u"client busy switch off");
    }
    void SetBusyTimeout(std::int32_t milliseconds) override {
        client_.SetBusyTimeout(milliseconds);
        // The digits are plain ASCII, so copying them character by character gives valid UTF-16.
        const std::string digits = std::to_string(milliseconds);
        Note(u"client busy time-out " + std::u16string(digits.begin(), digits.end()));
    }

private:
    void Note(const std::u16string& line) const {
        // The filter belongs to the thread, so this must run on the thread that made the setting.
        orders_.Note(line + (CurrentFilter() != nullptr ? u", filter" : u", no filter"));
    }

    platform::AutomationClient& client_;
    const StandInOrders& orders_;
};

class LaunchSlotOverCom : public StandInTest {
protected:
    void Launch(const std::u16string& path) {
        // The wrapper lives for this one call; the client behind it belongs to the fixture and is
        // used again by the next Launch.
        BusyNotingClient noting(client(), orders());
        opened = LaunchSlot(path, noting);
    }

    // How the last Launch went.
    Status opened = Status::Ok();
};

// One row of the routes table: the path to open and the exact log it must produce, from the first
// line to the last.
struct RouteCase {
    const char* name;
    std::u16string path;
    Lines expected;
    // A typed interface the route asks for, as the stand-in logs the query.
    std::u16string query;
    friend void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }
};

class AutomationRoute : public LaunchSlotOverCom,
                        public ::testing::WithParamInterface<RouteCase> {};

TEST_P(AutomationRoute, MakesTheServerSeeTheseCallsAndHandsOver) {
    const RouteCase& row = GetParam();
    Launch(row.path);
    // The whole list is compared, so an extra call, a missing release or a changed order fails the
    // row.
    EXPECT_EQ(orders().CallLines(), row.expected);
    // The web page row leaves this empty and is not checked for a query. The query has to be
    // looked for in Lines(), as CallLines() does not contain it.
    if (!row.query.empty()) {
        EXPECT_TRUE(HasLine(orders().Lines(), row.query));
    }
    EXPECT_TRUE(opened.ok()) << ::testing::PrintToString(opened.message());
    EXPECT_EQ(CurrentFilter(), nullptr) << "the busy filter outlived the route";
}

// The paths mix upper and lower case in the extension, and have spaces and Japanese text. The
// route must be chosen regardless of case, and the path must reach the server whole.
const std::u16string kBook = u"C:\\データ\\予算 2024.XLS";
const std::u16string kLetter = u"C:\\letters\\お知らせ 1.doc";
const std::u16string kPage = u"C:\\web pages\\index.Htm";

// The spreadsheet row alone has busy settings. They go on before Excel is created, with 600000 ms
// (ten minutes), and return to 5000 and off before Excel is released. Its Open and Visible calls
// use locale 1033, where Word and the browser get the default, 1024. Release order differs too:
// the workbook goes before Excel is shown, while the Word document is held until after Word
// itself.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomationRoute,
    ::testing::Values(
        RouteCase{"Spreadsheet",
                  kBook,
                  {
                      u"client busy switch on, filter",
                      u"client busy time-out 600000, filter",
                      u"Excel.Application create",
                      u"Excel.Application get Workbooks lcid=1024 names-lcid=1024 ()",
                      u"Workbooks create",
                      u"Workbooks call Open lcid=1033 names-lcid=1033 (bstr:\"" + kBook + u"\")",
                      u"Workbook create",
                      u"Workbook release",
                      u"Workbooks release",
                      u"Excel.Application put Visible lcid=1033 names-lcid=1033 (bool:True)",
                      u"client busy time-out 5000, filter",
                      u"client busy switch off, no filter",
                      u"Excel.Application release",
                  },
                  u"Excel.Application qi {000208D5-0000-0000-C000-000000000046}"},
        RouteCase{"Document",
                  kLetter,
                  {
                      u"Word.Application create",
                      u"Word.Application get Documents lcid=1024 names-lcid=1024 ()",
                      u"Documents create",
                      u"Documents call Open lcid=1024 names-lcid=1024 (bstr:\"" + kLetter + u"\")",
                      u"Document create",
                      u"Documents release",
                      u"Word.Application put Visible lcid=1024 names-lcid=1024 (bool:True)",
                      u"Word.Application release",
                      u"Document release",
                  },
                  u"Word.Application qi {00020970-0000-0000-C000-000000000046}"},
        RouteCase{"WebPage",
                  kPage,
                  {
                      u"InternetExplorer.Application create",
                      u"InternetExplorer.Application call Navigate lcid=1024 names-lcid=1024 "
                      u"(bstr:\"" +
                          kPage + u"\")",
                      u"InternetExplorer.Application put Visible lcid=1024 names-lcid=1024 "
                      u"(bool:True)",
                      u"InternetExplorer.Application release",
                  },
                  u""}),
    [](const ::testing::TestParamInfo<RouteCase>& row) { return row.param.name; });

// One row of the failures table: the order that makes a server fail, and what the report and the
// log must then show.
struct FailureCase {
    const char* name;
    std::u16string path;
    std::u16string fail;
    // What the one sentence of the report says in its parentheses: the step and why.
    std::u16string reason;
    // The log's last line: everything handed out has been released, and after Excel
    // the busy settings are back at 5000 and off.
    std::u16string lastLine;
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class FailingServer : public LaunchSlotOverCom,
                      public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingServer, IsReportedWithEverythingReleased) {
    const FailureCase& row = GetParam();
    orders().Fail(row.fail);
    Launch(row.path);
    ASSERT_FALSE(opened.ok());
    const std::u16string& report = opened.message();
    // The report is one sentence: the target in 「」, then the step and its reason in parentheses.
    // The full stop after the parentheses is the only one, which is why the reasons come without
    // theirs.
    EXPECT_EQ(report, u"「" + row.path + u"」を開けませんでした（" + row.reason + u"）。");
    const Lines lines = orders().CallLines();
    // Guards back() below, which must not be called on an empty list.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), row.lastLine);
    EXPECT_EQ(CurrentFilter(), nullptr) << "the busy filter outlived the route";
}

// The last line depends on how far the route got. If Excel cannot be created there is nothing to
// release, and the log ends with the busy switch going off. If Word cannot be created, the failed
// creation itself is last. Where the object existed, its release ends the log, even when a later
// step failed.
INSTANTIATE_TEST_SUITE_P(
    Table, FailingServer,
    ::testing::Values(
        FailureCase{"ExcelCannotBeCreated", kBook, u"Excel.Application",
                    u"Excel の作成: アクセスが拒否されました",
                    u"client busy switch off, no filter"},
        FailureCase{
            "WorkbookCannotBeOpened", kBook, u"Workbooks.Open",
            u"Excel の Workbooks.Open の呼び出し: 指示により「Workbooks.Open」を失敗させました",
            u"Excel.Application release"},
        FailureCase{
            "ExcelCannotBeShown", kBook, u"Excel.Application.Visible",
            u"Excel の Visible の設定: 指示により「Excel.Application.Visible」を失敗させました",
            u"Excel.Application release"},
        FailureCase{"WordCannotBeCreated", kLetter, u"Word.Application",
                    u"Word の作成: アクセスが拒否されました", u"Word.Application create -> fail"},
        FailureCase{
            "DocumentCannotBeOpened", kLetter, u"Documents.Open",
            u"Word の Documents.Open の呼び出し: 指示により「Documents.Open」を失敗させました",
            u"Word.Application release"},
        FailureCase{"BrowserCannotNavigate", kPage, u"InternetExplorer.Application.Navigate",
                    u"Internet Explorer の Navigate の呼び出し: "
                    u"指示により「InternetExplorer.Application.Navigate」を失敗させました",
                    u"InternetExplorer.Application release"}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return row.param.name; });

TEST_F(LaunchSlotOverCom, SecondSpreadsheetOfARunTakesTheSameRoad) {
    Launch(kBook);
    // The log is not cleared between launches, so this copy marks where the second one starts: 13
    // lines now, 26 after it.
    const Lines first = orders().CallLines();
    Launch(kBook);
    const Lines both = orders().CallLines();
    ASSERT_EQ(both.size(), first.size() * 2);
    // The second half must equal the first, busy settings included. A setting or an Excel object
    // left over from the first launch would show up here.
    EXPECT_EQ(Lines(both.begin() + static_cast<std::ptrdiff_t>(first.size()), both.end()), first);
    EXPECT_TRUE(opened.ok());
}

// A copy of the probe program under a name of the test's choice.
std::filesystem::path CopyProbe(const std::filesystem::path& to) {
    // The copy fails if the target folder does not exist, so it is made first.
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(ProgramFolder() / "brennik_probe.exe", to,
                               std::filesystem::copy_options::overwrite_existing);
    return to;
}

TEST_F(LaunchSlotOverCom, ProgramIsStartedByItsWholePath) {
    // The space in "tools x" matters: Windows reads an unquoted command line up to a space first
    // and would try tools.exe, which the next copy puts there. The module logged below shows which
    // of the two ran.
    const auto program = CopyProbe(folder() / "tools x" / "probe copy.exe");
    // What an unquoted command line would start instead.
    CopyProbe(folder() / "tools.exe");
    Launch(Text(program));
    // The started program runs on its own, so the log is complete only once its last line is
    // there.
    ASSERT_TRUE(orders().WaitForLine(u"probe end", kProbeWait));
    const Lines lines = orders().Lines();
    EXPECT_EQ(lines.front(), u"probe start module=" + Text(program) + u" show=1");
    // The path stands in quotes and has nothing after it: the program gets no arguments.
    EXPECT_TRUE(HasLine(lines, u"probe cmdline=\"" + Text(program) + u"\""));
    EXPECT_TRUE(opened.ok());
}

TEST_F(LaunchSlotOverCom, MissingProgramIsReported) {
    const std::u16string program = Text(folder() / "no such tool.exe");
    Launch(program);
    ASSERT_FALSE(opened.ok());
    // Compared with the text the shared helper builds, so the wording is not repeated here. The
    // path lies outside the folders BusyNotingClient vouches for, so the real client does the
    // looking.
    EXPECT_EQ(opened.message(),
              platform::MissingTarget(platform::MissingPart::FileOrFolder, program).message());
}

TEST_F(LaunchSlotOverCom, TextGoesToNotepadAsOneArgument) {
    const std::u16string notes = Text(folder() / "my notes" / "todo list.TXT");
    std::filesystem::create_directories(folder() / "my notes");
    WriteBytes(notes, "probe\r\n");
    Launch(notes);
    ASSERT_TRUE(orders().WaitForLine(u"probe end", kProbeWait));
    // The whole log is compared. Notepad is named without a folder and the one beside the test
    // program is started; the path, with its two spaces, arrives as a single argument.
    EXPECT_EQ(orders().Lines(),
              (Lines{u"probe start module=" + Text(ProgramFolder() / "Notepad.exe") + u" show=1",
                     u"probe cmdline=Notepad.exe \"" + notes + u"\"", u"probe arg1=" + notes,
                     u"probe end"}));
}

TEST_F(LaunchSlotOverCom, FallbackRunWaitsForWhatItStartedAndPassesThePathWhole) {
    const std::filesystem::path file = folder() / "my data" / "予算 2024.brennikprobe";
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(Text(file), "probe\r\n");
    // Half a second is long enough that a Run which did not wait would return before "probe end"
    // is written. For the same reason there is no WaitForLine here: waiting would hide the
    // mistake.
    orders().ProbeSleep(500);
    Launch(Text(file));
    // Run has returned: the program it started must already have ended.
    const Lines lines = orders().Lines();
    // The checks below use front() and back(), which need at least one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), u"probe end");
    EXPECT_TRUE(HasLine(lines, u"probe arg1=" + Text(file)));
    // Run's second argument, the window style.
    EXPECT_EQ(lines.front(),
              u"probe start module=" + Text(ProgramFolder() / "brennik_probe.exe") + u" show=1");
    EXPECT_TRUE(opened.ok()) << ::testing::PrintToString(opened.message());
}

// A file or folder on a drive that is not there, or a program name nothing finds: the panel says
// so in its own words before the shell's Run could show a box of its own, and nothing starts.
TEST_F(LaunchSlotOverCom, MissingFallbackTargetIsReportedBeforeRun) {
    // Three ways to be missing: a file in a folder that does not exist, a file of the probe's own
    // type in a folder that does, and a bare program name.
    for (const std::u16string& missing :
         {Text(folder() / u"ない" / u"なし.zzz"), Text(folder() / u"なし.brennikprobe"),
          std::u16string(u"brennik-no-such-program")}) {
        Launch(missing);
        ASSERT_FALSE(opened.ok()) << ::testing::PrintToString(missing);
        // The kind is checked besides the text, as it tells a missing target from a failed start.
        EXPECT_EQ(opened.kind(), ErrorKind::NotFound) << ::testing::PrintToString(opened.message());
        // Looks for the sentence instead of comparing the whole message, which may say more around
        // it.
        EXPECT_NE(opened.message().find(u"「" + missing + u"」を開けませんでした。"),
                  std::u16string::npos)
            << ::testing::PrintToString(opened.message());
    }
    // Read once after the loop: the log must still be empty after all three launches.
    EXPECT_TRUE(orders().Lines().empty()) << "something was started";
}

// The window's side of a blocking call, noted in the stand-ins' log among their lines.
class NotingWaiter final : public platform::Waiter {
public:
    explicit NotingWaiter(const StandInOrders& orders) : orders_(orders) {}
    // The socket side of the interface is not needed here, so this and the two calls below do
    // nothing.
    bool WaitReadable(int, Deadline) override { return false; }
    void Watch(int, std::function<void()>) override {}
    void Unwatch(int) override {}
    // Runs the call between the two notes on the calling thread, so whatever it logs must stand
    // between them if the call waits for its program.
    void RunBlocking(const std::function<void()>& call) override {
        orders_.Note(u"window takes no input");
        call();
        orders_.Note(u"window takes input again");
    }

private:
    const StandInOrders& orders_;
};

TEST_F(LaunchSlotOverCom, FallbackRunKeepsTheWindowFromInputUntilTheProgramHasEnded) {
    const std::filesystem::path file = folder() / "予算.brennikprobe";
    WriteBytes(Text(file), "probe\r\n");
    // Keeps the probe running for a while, so that a window released too early would be noted
    // before "probe end".
    orders().ProbeSleep(300);
    // Declared before the client that is given it, so it is destroyed after that client.
    NotingWaiter waiter(orders());
    // The fixture's client was not made with this waiter, so the test makes its own and calls
    // LaunchSlot directly instead of through Launch.
    const auto client = platform::CreateSystemAutomationClient(waiter);
    opened = LaunchSlot(Text(file), *client);
    const Lines lines = orders().Lines();
    // Makes sure that size() - 2 below is a valid index, and that something stands between the two
    // notes.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), u"window takes no input");
    // The order of the last two lines is the point: the program ends first, and then the window
    // takes input again.
    EXPECT_EQ(lines[lines.size() - 2], u"probe end");
    EXPECT_EQ(lines.back(), u"window takes input again");
    EXPECT_TRUE(opened.ok()) << ::testing::PrintToString(opened.message());
}

}  // namespace
}  // namespace brennik::test
