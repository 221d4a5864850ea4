#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/windows/process_command_line.h"
#include "platform/windows/shell_run.h"

namespace {

using brennik::platform::ArgumentsFor;
using brennik::platform::CommandFor;
using brennik::platform::NamesADriveOrShare;
using brennik::platform::ObjectRef;
using brennik::platform::ProcessStart;
using brennik::platform::QuoteArgument;
using brennik::platform::Value;
using brennik::platform::WaitsForProgram;

struct QuoteCase {
    const char* name;
    std::u16string argument;
    std::u16string quoted;
    friend void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }
};

class ArgumentQuoting : public ::testing::TestWithParam<QuoteCase> {};

// Compares the exact quoted text; nothing here parses it back.
TEST_P(ArgumentQuoting, ReadsBackAsOneArgument) {
    EXPECT_EQ(QuoteArgument(GetParam().argument), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentQuoting,
    ::testing::Values(
        QuoteCase{"Plain", u"C:\\data\\a.txt", u"\"C:\\data\\a.txt\""},
        QuoteCase{"Blanks", u"C:\\my data\\a b.txt", u"\"C:\\my data\\a b.txt\""},
        QuoteCase{"Japanese", u"C:\\データ\\予算 2024.txt", u"\"C:\\データ\\予算 2024.txt\""},
        QuoteCase{"Empty", u"", u"\"\""},
        QuoteCase{"TrailingBackslash", u"C:\\my data\\", u"\"C:\\my data\\\\\""},
        QuoteCase{"UncPath", u"\\\\server\\share\\a.txt", u"\"\\\\server\\share\\a.txt\""},
        QuoteCase{"QuotationMark", u"a\"b", u"\"a\\\"b\""},
        QuoteCase{"BackslashBeforeQuotationMark", u"a\\\"b", u"\"a\\\\\\\"b\""}),
    [](const ::testing::TestParamInfo<QuoteCase>& row) { return row.param.name; });

// Without an argument the path appears twice: bare as the application name, and quoted in the
// command line so that the blank in "Program Files" does not split it.
TEST(ProcessCommand, ProgramIsNamedAsTheProgramFileItself) {
    const auto command = CommandFor(ProcessStart{u"C:\\Program Files\\x.exe", std::nullopt, 1});
    EXPECT_EQ(command.applicationName, std::optional<std::u16string>(u"C:\\Program Files\\x.exe"));
    EXPECT_EQ(command.commandLine, u"\"C:\\Program Files\\x.exe\"");
}

// With an argument there is no application name, so CreateProcess takes the program from the start
// of the command line and searches for it. A program name without blanks stays bare; the argument
// is quoted in any case.
TEST(ProcessCommand, NotepadIsFoundByNameAndGetsThePathQuoted) {
    const auto command = CommandFor(ProcessStart{u"Notepad.exe", u"C:\\my data\\a b.txt", 1});
    EXPECT_EQ(command.applicationName, std::nullopt);
    EXPECT_EQ(command.commandLine, u"Notepad.exe \"C:\\my data\\a b.txt\"");
}

// Left bare, this name could be read as C:\Tools with x\ed.exe as its argument. The argument "a"
// shows that arguments get quotes even without blanks.
TEST(ProcessCommand, ProgramNameWithBlanksIsQuotedBeforeItsArgument) {
    const auto command = CommandFor(ProcessStart{u"C:\\Tools x\\ed.exe", u"a", 1});
    EXPECT_EQ(command.applicationName, std::nullopt);
    EXPECT_EQ(command.commandLine, u"\"C:\\Tools x\\ed.exe\" \"a\"");
}

// A call as a script makes it, with the argument list that should be passed on in its place.
struct RunCase {
    const char* name;
    std::u16string origin;
    std::u16string member;
    std::vector<Value> arguments;
    std::vector<Value> expected;
    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
};

class ShellRunArguments : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShellRunArguments, AreQuotedOnlyForRunOfTheShell) {
    const RunCase& row = GetParam();
    EXPECT_EQ(ArgumentsFor(row.origin, row.member, row.arguments), row.expected);
}

const std::u16string kPath = u"C:\\my data\\予算 2024.xlsx";
// Must stay what the quoting rules above make of kPath: marks at both ends and nothing doubled,
// since no backslash stands before a mark.
const std::u16string kQuotedPath = u"\"C:\\my data\\予算 2024.xlsx\"";

// Run takes a whole command line, so a bare path with a blank would be cut at the blank. Only the
// first argument changes, and only when it is text: the window style 1 and the wait flag pass
// through, an object reference stays as it is, and an empty list stays empty. Object and member
// are matched without regard to case, and both must match, so Exec and Other.Shell keep the plain
// path.
INSTANTIATE_TEST_SUITE_P(
    Table, ShellRunArguments,
    ::testing::Values(
        RunCase{"ShellRun",
                u"WScript.Shell",
                u"Run",
                {kPath, std::int32_t{1}, true},
                {kQuotedPath, std::int32_t{1}, true}},
        RunCase{"NamesInOtherCase", u"wscript.shell", u"RUN", {kPath}, {kQuotedPath}},
        RunCase{"EmptyPath", u"WScript.Shell", u"Run", {std::u16string()}, {u"\"\""}},
        RunCase{"OtherMemberOfTheShell", u"WScript.Shell", u"Exec", {kPath}, {kPath}},
        RunCase{"RunOfAnotherObject", u"Other.Shell", u"Run", {kPath}, {kPath}},
        RunCase{"ReturnedObject", u"", u"Run", {kPath}, {kPath}},
        RunCase{"FirstArgumentNotText", u"WScript.Shell", u"Run", {ObjectRef{3}}, {ObjectRef{3}}},
        RunCase{"NoArgument", u"WScript.Shell", u"Run", {}, {}}),
    [](const ::testing::TestParamInfo<RunCase>& row) { return row.param.name; });

// A call, and whether the caller would be held until the started program ends.
struct WaitCase {
    const char* name;
    std::u16string origin;
    std::u16string member;
    std::vector<Value> arguments;
    bool waits;
    friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }
};

class BlockingShellRun : public ::testing::TestWithParam<WaitCase> {};

TEST_P(BlockingShellRun, IsOnlyRunOfTheShellToldToWait) {
    const WaitCase& row = GetParam();
    EXPECT_EQ(WaitsForProgram(row.origin, row.member, row.arguments), row.waits);
}

// Waiting is asked for by the third argument, which must be the boolean true; the number 1 in that
// place does not count. A call with the path alone gives false, so the list's length has to be
// checked before the third entry is read.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockingShellRun,
    ::testing::Values(
        WaitCase{"RunThatWaits", u"WScript.Shell", u"Run", {kPath, std::int32_t{1}, true}, true},
        WaitCase{
            "NamesInOtherCase", u"wscript.shell", u"rUN", {kPath, std::int32_t{1}, true}, true},
        WaitCase{
            "RunThatDoesNotWait", u"WScript.Shell", u"Run", {kPath, std::int32_t{1}, false}, false},
        WaitCase{"RunWithoutItsWaitArgument", u"WScript.Shell", u"Run", {kPath}, false},
        WaitCase{"WaitNotABoolean",
                 u"WScript.Shell",
                 u"Run",
                 {kPath, std::int32_t{1}, std::int32_t{1}},
                 false},
        WaitCase{
            "RunOfAnotherObject", u"Other.Shell", u"Run", {kPath, std::int32_t{1}, true}, false},
        WaitCase{"OtherMemberOfTheShell",
                 u"WScript.Shell",
                 u"Exec",
                 {kPath, std::int32_t{1}, true},
                 false}),
    [](const ::testing::TestParamInfo<WaitCase>& row) { return row.param.name; });

struct PlaceCase {
    const char* name;
    std::u16string path;
    bool onADriveOrShare;
    friend void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }
};

class RunTargetPlace : public ::testing::TestWithParam<PlaceCase> {};

// Only such paths are looked for before Run: the shell finds anything else its own way.
TEST_P(RunTargetPlace, IsADriveOrAShare) {
    EXPECT_EQ(NamesADriveOrShare(GetParam().path), GetParam().onADriveOrShare);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunTargetPlace,
    ::testing::Values(PlaceCase{"Drive", u"C:\\ない\\なし.zzz", true},
                      PlaceCase{"DriveLowerCaseWithSlash", u"d:/data/x.pdf", true},
                      PlaceCase{"DriveRoot", u"Z:\\", true},
                      PlaceCase{"Share", u"\\\\server\\share\\x.pdf", true},
                      PlaceCase{"ShareWithSlashes", u"//server/share/x.pdf", true},
                      PlaceCase{"LongPath", u"\\\\?\\C:\\x.pdf", true},
                      PlaceCase{"Device", u"\\\\.\\pipe\\x", false},
                      PlaceCase{"DriveRelative", u"C:x.pdf", false},
                      PlaceCase{"Relative", u"data\\x.pdf", false},
                      PlaceCase{"RootOfTheCurrentDrive", u"\\data\\x.pdf", false},
                      PlaceCase{"BareProgramName", u"calc", false},
                      PlaceCase{"Address", u"https://example.com/a.aspx", false},
                      PlaceCase{"FileAddress", u"file:///C:/x.pdf", false},
                      PlaceCase{"Empty", u"", false}),
    [](const ::testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

}  // namespace
