/*
 * Pins down how a request to start or open something becomes a Windows command line, and how a
 * missing target is told beforehand. QuoteArgument wraps one argument, CommandFor joins program
 * and argument, and ArgumentsFor quotes the first argument when the call is Run of WScript.Shell.
 * WaitsForProgram tells whether that same call blocks, while NamesADriveOrShare and IsAddress sort
 * target texts by their form. LookForWindowsTarget reports a missing drive, share, file or program
 * as a NotFound status, and its rows rely on what the machine has.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/missing_target.h"
#include "platform/windows/process_command_line.h"
#include "platform/windows/shell_run.h"
#include "platform/windows/target_look.h"

namespace {

using brennik::Status;
using brennik::platform::ArgumentsFor;
using brennik::platform::CommandFor;
using brennik::platform::IsAddress;
using brennik::platform::LookForWindowsTarget;
using brennik::platform::MissingPart;
using brennik::platform::MissingTarget;
using brennik::platform::NamesADriveOrShare;
using brennik::platform::ObjectRef;
using brennik::platform::ProcessStart;
using brennik::platform::QuoteArgument;
using brennik::platform::TargetUse;
using brennik::platform::Value;
using brennik::platform::WaitsForProgram;

struct QuoteCase {
    // Also ends the test's name, so it must be unique within the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::u16string argument;
    std::u16string quoted;
    friend void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }
};

class ArgumentQuoting : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ArgumentQuoting, ReadsBackAsOneArgument) {
    EXPECT_EQ(QuoteArgument(GetParam().argument), GetParam().quoted);
}

// Backslashes are doubled only before a quotation mark, because Windows argument parsing takes
// them literally elsewhere. In TrailingBackslash the last one becomes two, or it would escape the
// closing mark; the two that open UncPath stay two. In BackslashBeforeQuotationMark the one
// backslash becomes two, and a third escapes the mark.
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

TEST(ProcessCommand, ProgramIsNamedAsTheProgramFileItself) {
    // With no argument the path is given twice: bare as the application name, so that no search is
    // needed, and quoted as the first word of the command line.
    const auto command = CommandFor(ProcessStart{u"C:\\Program Files\\x.exe", std::nullopt, 1});
    EXPECT_EQ(command.applicationName, std::optional<std::u16string>(u"C:\\Program Files\\x.exe"));
    EXPECT_EQ(command.commandLine, u"\"C:\\Program Files\\x.exe\"");
}

TEST(ProcessCommand, NotepadIsFoundByNameAndGetsThePathQuoted) {
    // Without an application name, CreateProcess takes the program from the first word of the
    // command line and searches the usual directories, which is how a bare Notepad.exe is found.
    const auto command = CommandFor(ProcessStart{u"Notepad.exe", u"C:\\my data\\a b.txt", 1});
    EXPECT_EQ(command.applicationName, std::nullopt);
    EXPECT_EQ(command.commandLine, u"Notepad.exe \"C:\\my data\\a b.txt\"");
}

TEST(ProcessCommand, ProgramNameWithBlanksIsQuotedBeforeItsArgument) {
    // CreateProcess cuts an unquoted name at blanks, so without the quotes it would try
    // C:\Tools.exe before the intended program. The argument is quoted even though it has no
    // blank.
    const auto command = CommandFor(ProcessStart{u"C:\\Tools x\\ed.exe", u"a", 1});
    EXPECT_EQ(command.applicationName, std::nullopt);
    EXPECT_EQ(command.commandLine, u"\"C:\\Tools x\\ed.exe\" \"a\"");
}

struct RunCase {
    const char* name;
    std::u16string origin;
    std::u16string member;
    std::vector<Value> arguments;
    std::vector<Value> expected;
    friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
};

// Run takes a whole command line as its first argument, so a bare path with a blank would be split
// there. Other calls must get their arguments unchanged.
class ShellRunArguments : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShellRunArguments, AreQuotedOnlyForRunOfTheShell) {
    const RunCase& row = GetParam();
    EXPECT_EQ(ArgumentsFor(row.origin, row.member, row.arguments), row.expected);
}

const std::u16string kPath = u"C:\\my data\\予算 2024.xlsx";
const std::u16string kQuotedPath = u"\"C:\\my data\\予算 2024.xlsx\"";

// Object and member must both match, without regard to case, and only a first argument that is
// text is altered: the 1 and true behind it come back as they were, and so does an ObjectRef in
// first place. With no arguments there is no first element to read, and the list stays empty.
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

// Only a third argument that is the boolean true counts as waiting. The integer 1 in
// WaitNotABoolean doesn't, and with one argument there is no third to read, so the length matters
// before the type.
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

struct RunTextCase {
    const char* name;
    std::u16string text;
    bool onADriveOrShare;
    bool address;
    friend void PrintTo(const RunTextCase& c, std::ostream* out) { *out << c.name; }
};

class RunTargetText : public ::testing::TestWithParam<RunTextCase> {};

// Only paths on a drive or a share are looked at part by part before a route, and addresses
// never: the components find them their own way.
TEST_P(RunTargetText, IsAPathOnADriveOrAShareOrAnAddress) {
    EXPECT_EQ(NamesADriveOrShare(GetParam().text), GetParam().onADriveOrShare);
    EXPECT_EQ(IsAddress(GetParam().text), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunTargetText,
    ::testing::Values(RunTextCase{"Drive", u"C:\\ない\\なし.zzz", true, false},
                      RunTextCase{"DriveLowerCaseWithSlash", u"d:/data/x.pdf", true, false},
                      RunTextCase{"DriveRoot", u"Z:\\", true, false},
                      RunTextCase{"Share", u"\\\\server\\share\\x.pdf", true, false},
                      RunTextCase{"ShareWithSlashes", u"//server/share/x.pdf", true, false},
                      RunTextCase{"LongPath", u"\\\\?\\C:\\x.pdf", true, false},
                      RunTextCase{"Device", u"\\\\.\\pipe\\x", false, false},
                      RunTextCase{"DriveRelative", u"C:x.pdf", false, false},
                      RunTextCase{"Relative", u"data\\x.pdf", false, false},
                      RunTextCase{"RootOfTheCurrentDrive", u"\\data\\x.pdf", false, false},
                      RunTextCase{"BareProgramName", u"calc", false, false},
                      RunTextCase{"ColonAfterAPath", u"a\\b:c", false, false},
                      RunTextCase{"SchemeBeginningWithADigit", u"1abc:x", false, false},
                      RunTextCase{"WebAddress", u"https://example.com/a.aspx", false, true},
                      RunTextCase{"FileAddress", u"file:///C:/x.pdf", false, true},
                      RunTextCase{"MailAddress", u"mailto:a@example.com", false, true},
                      RunTextCase{"SchemeWithPlus", u"svn+ssh://host/x", false, true},
                      RunTextCase{"Empty", u"", false, false}),
    [](const ::testing::TestParamInfo<RunTextCase>& row) { return row.param.name; });

struct MissingCase {
    const char* name;
    std::u16string target;
    // Matters for a name without drive or share: Searched reports it missing when no program is
    // found, while File lets it through.
    TargetUse use;
    // What the failure says is missing; none: the target goes its route.
    std::optional<MissingPart> missing;
    friend void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }
};

class TargetThere : public ::testing::TestWithParam<MissingCase> {};

// What a component would tell in a box of its own, or meet by offering to create a file, is
// the panel's to tell in one sentence before the route starts: the drive, the share, the file
// or the program that is not there. Whatever the system can find, and every address, goes on.
TEST_P(TargetThere, OrWhatIsMissingIsTold) {
    const MissingCase& row = GetParam();
    const Status looked = LookForWindowsTarget(row.target, row.use);
    // Returning here also keeps the code below from dereferencing an empty optional.
    if (!row.missing) {
        EXPECT_TRUE(looked.ok()) << ::testing::PrintToString(looked.message());
        return;
    }
    EXPECT_EQ(looked.kind(), brennik::ErrorKind::NotFound);
    // The expected text is built from the same part and target, so the test fixes what is named as
    // missing, not the wording.
    EXPECT_EQ(looked.message(), MissingTarget(*row.missing, row.target).message());
}

// The rows need a machine where Q: is absent and nohost can't be reached, but C:\windows and
// notepad exist. The outermost missing part is the one reported: Q:\x.txt gives Drive, not
// FileOrFolder. A folder is accepted even under TargetUse::File.
INSTANTIATE_TEST_SUITE_P(
    Table, TargetThere,
    ::testing::Values(
        MissingCase{"DriveNotThere", u"Q:\\x.txt", TargetUse::File, MissingPart::Drive},
        MissingCase{"DriveNotThereForAPage", u"Q:\\x.htm", TargetUse::File, MissingPart::Drive},
        MissingCase{"ShareNotThere", u"\\\\nohost\\share\\x.txt", TargetUse::File,
                    MissingPart::Share},
        MissingCase{"ShareNotThereForAScript", u"\\\\nohost\\share\\x.vbs", TargetUse::Searched,
                    MissingPart::Share},
        MissingCase{"ShareNotThereForABatchFile", u"\\\\nohost\\share\\x.bat", TargetUse::Searched,
                    MissingPart::Share},
        MissingCase{"ShareNotThereForAProgram", u"\\\\nohost\\share\\x.exe", TargetUse::Searched,
                    MissingPart::Share},
        MissingCase{"FileOnADriveNotThere", u"C:\\ない\\なし.zzz", TargetUse::Searched,
                    MissingPart::FileOrFolder},
        MissingCase{"TextOnADriveNotThere", u"C:\\ない.txt", TargetUse::File,
                    MissingPart::FileOrFolder},
        MissingCase{"FolderOnADrive", u"C:\\windows", TargetUse::File, std::nullopt},
        MissingCase{"ProgramOfTheSystemByName", u"notepad", TargetUse::Searched, std::nullopt},
        MissingCase{"ProgramNameNotFound", u"brennik-no-such-program", TargetUse::Searched,
                    MissingPart::Program},
        MissingCase{"RelativePathNotFound", u"ない\\なし.zzz", TargetUse::Searched,
                    MissingPart::Program},
        MissingCase{"NameOpenedAsAFileIsTheComponents", u"brennik-no-such-file.txt",
                    TargetUse::File, std::nullopt},
        MissingCase{"Address", u"https://example.com/a.aspx", TargetUse::Searched, std::nullopt},
        MissingCase{"MailAddress", u"mailto:someone@example.com", TargetUse::Searched,
                    std::nullopt},
        MissingCase{"Empty", u"", TargetUse::Searched, std::nullopt}),
    [](const ::testing::TestParamInfo<MissingCase>& row) { return row.param.name; });

}  // namespace
