// The command line of both windows: what each form of it answers, with which exit status,
// and which settings file a run is given.
#include "panel/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/native_path.h"
#include "store/settings_location.h"

namespace brennik::panel {
namespace {

// The file the settings-location rule finds for this test program (the rule's own tests are
// the store's).
std::u16string Located() {
    // Asking the rule with no value given keeps the expected path out of the rows: they compare
    // the command line's answer with whatever the rule yields where the tests run.
    return LocateSettingsFile(std::nullopt);
}

// The path is resolved against the current directory: run in /tmp/t, "mine.txt" becomes
// /tmp/t/mine.txt. The file need not exist, but the directory must stay the same between building
// the row and running its test.
std::u16string AbsoluteFromHere(const char* name) {
    return platform::TextFromNativePath(std::filesystem::absolute(name));
}

// Two dialects like the windows' own (theirs are tested with each window): one with a
// toolkit's options, one without.
constexpr std::array<std::u16string_view, 3> kToolkitValueOptions = {u"platform", u"display",
                                                                     u"session"};
// Option names stand here without dashes, since the rows write them with one dash or two. A switch
// takes no value, so "-reverse=1" is refused, while "-platform" without a value is refused for the
// opposite reason.
constexpr std::array<std::u16string_view, 1> kToolkitSwitches = {u"reverse"};
const CommandLineDialect kQtLike{u"brennik", u"設定ファイルの場所の説明。\n", kToolkitValueOptions,
                                 kToolkitSwitches};
// With both option lists empty, "-platform" is an unknown option in this dialect, and its value
// "offscreen" does not change that.
const CommandLineDialect kWin32Like{u"brennik.exe", u"Windows での設定ファイルの場所。\n", {}, {}};
// The name holds spaces and Japanese text, so a row passes only if the argument is kept whole and
// converted without loss. It is already absolute, so the answer must give it back unchanged.
const std::u16string kNamed =
    platform::TextFromNativePath(std::filesystem::absolute(u"利用者の パネル 2.txt"));

// Which fields count depends on how the row ends. A run compares settingsFile and expects no
// errors, a refusal with status 2 looks for quoted, and an answered row checks neither of these.
// The fields end, exitStatus and output are compared for every row.
struct LineCase {
    const char* name;
    const CommandLineDialect* dialect;
    std::vector<std::u16string> arguments;
    CommandLineEnd end;
    // Empty when the window is to start, which is different from 0: in these rows 0 means the
    // command line was answered, and 2 that it was refused.
    std::optional<int> exitStatus;
    std::u16string output;                    // the whole of standard output
    // Only a fragment of the error text, searched for anywhere in it. For "--colour=red" it is
    // 「--colour」, the option without its value.
    std::u16string quoted;                    // what a refusal names, as the command line wrote it
    // The default is worked out anew for each row that leaves the field out. Refused and answered
    // rows carry it too, but the test does not read it there.
    std::u16string settingsFile = Located();  // of a run whose window starts
};

// GoogleTest finds this overload through the row's namespace, so it has to stay beside the struct.
// Without it a failing row would be printed as raw bytes instead of by name.
void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

// The copy into a string is needed because the dialect holds a view, which + cannot join to a
// literal.
std::u16string Program(const LineCase& row) {
    return std::u16string(row.dialect->program);
}

class CommandLineRead : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineRead, AnswersWithTheStatusAndTheFileOfTheRun) {
    const LineCase& row = GetParam();
    const CommandLineAnswer answer = ReadCommandLine(row.arguments, *row.dialect);

    // The kind of end is compared as well as the status, because four different refusals share
    // status 2 and the status alone could not tell them apart.
    EXPECT_EQ(answer.end, row.end);
    EXPECT_EQ(answer.exitStatus, row.exitStatus);
    EXPECT_EQ(answer.output, row.output);
    if (row.end == CommandLineEnd::None) {
        EXPECT_EQ(answer.errors, u"");
        EXPECT_EQ(answer.settingsFile, row.settingsFile);
    } else if (row.exitStatus == 2) {
        const std::u16string head = Program(row) + u": ";
        const std::u16string tail = u"「" + Program(row) + u" --help」で表示されます。\n";
        EXPECT_EQ(answer.errors.substr(0, head.size()), head);
        // A UTF-16 string has no stream output, so a failure prints the length of the missing
        // fragment in its place.
        EXPECT_NE(answer.errors.find(row.quoted), std::u16string::npos) << row.quoted.size();
        // This has to stop the test, not just record a failure: the subtraction below is unsigned,
        // so with a text shorter than the tail it would wrap to a huge position and substr would
        // throw.
        ASSERT_GE(answer.errors.size(), tail.size());
        EXPECT_EQ(answer.errors.substr(answer.errors.size() - tail.size()), tail);
    }
}

// Compared as the whole of standard output, so the line end belongs to it and nothing may be
// printed before or after it.
const std::u16string kVersion = u"Brennik 1.00\n";
constexpr auto kRuns = CommandLineEnd::None;
constexpr auto kAnswered = CommandLineEnd::Answered;
constexpr auto kUnknown = CommandLineEnd::UnknownOption;
constexpr auto kExtra = CommandLineEnd::ExtraArgument;
constexpr auto kMissing = CommandLineEnd::MissingValue;
constexpr auto kUnexpected = CommandLineEnd::UnexpectedValue;
// Rows keep a pointer, not a copy, so the dialects must outlive them; at namespace scope they do.
const auto* const kQt = &kQtLike;
const auto* const kWin32 = &kWin32Like;

// Some rows fix rules that are easy to break. "-settings" is read as the long option, not as a
// bundle of short ones. Of two --settings the later wins, so /a.txt gives way to kNamed.
// "--settings=" counts as a missing value, just like --settings at the end of the line. After "--"
// even --help is an extra argument, though "--" alone still starts the window. Each row's name
// becomes part of a test name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, CommandLineRead,
    ::testing::Values(
        LineCase{"QtNothing", kQt, {}, kRuns, std::nullopt, u"", u""},
        LineCase{"Win32Nothing", kWin32, {}, kRuns, std::nullopt, u"", u""},
        LineCase{"QtSettingsThenFile",
                 kQt,
                 {u"--settings", kNamed},
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"Win32SettingsThenFile",
                 kWin32,
                 {u"--settings", kNamed},
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"QtSettingsEqualsRelative",
                 kQt,
                 {u"--settings=mine.txt"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 AbsoluteFromHere("mine.txt")},
        LineCase{"Win32SettingsEqualsFile",
                 kWin32,
                 {u"--settings=" + kNamed},
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{
            "Win32OneDash", kWin32, {u"-settings", kNamed}, kRuns, std::nullopt, u"", u"", kNamed},
        LineCase{"QtOneDash", kQt, {u"-settings", kNamed}, kRuns, std::nullopt, u"", u"", kNamed},
        LineCase{"QtLastSettingsWins",
                 kQt,
                 {u"--settings", u"/a.txt", u"--settings", kNamed},
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"QtVersion", kQt, {u"--version"}, kAnswered, 0, kVersion, u""},
        LineCase{"Win32ShortVersion", kWin32, {u"-v"}, kAnswered, 0, kVersion, u""},
        LineCase{"QtVersionBesideSettings",
                 kQt,
                 {u"-v", u"--settings", kNamed},
                 kAnswered,
                 0,
                 kVersion,
                 u""},
        LineCase{"QtVersionWithoutDisplay", kQt, {u"--version"}, kAnswered, 0, kVersion, u""},
        LineCase{"QtUnknownLong", kQt, {u"--frobnicate"}, kUnknown, 2, u"", u"「--frobnicate」"},
        LineCase{"QtUnknownShort", kQt, {u"-x"}, kUnknown, 2, u"", u"「-x」"},
        LineCase{"QtUnknownWithValue", kQt, {u"--colour=red"}, kUnknown, 2, u"", u"「--colour」"},
        LineCase{"Win32Unknown", kWin32, {u"--frobnicate"}, kUnknown, 2, u"", u"「--frobnicate」"},
        LineCase{"Win32KnowsNoToolkitOption",
                 kWin32,
                 {u"-platform", u"offscreen"},
                 kUnknown,
                 2,
                 u"",
                 u"「-platform」"},
        LineCase{"QtSettingsWithoutFile",
                 kQt,
                 {u"--settings"},
                 kMissing,
                 2,
                 u"",
                 u"--settings の後にファイル名がありません。"},
        LineCase{"Win32SettingsWithoutFile",
                 kWin32,
                 {u"--settings"},
                 kMissing,
                 2,
                 u"",
                 u"--settings の後にファイル名がありません。"},
        LineCase{"QtSettingsEmpty", kQt, {u"--settings="}, kMissing, 2, u"", u"--settings の後に"},
        LineCase{
            "Win32SettingsEmpty", kWin32, {u"--settings="}, kMissing, 2, u"", u"--settings の後に"},
        LineCase{
            "QtToolkitOptionWithoutValue", kQt, {u"-platform"}, kMissing, 2, u"", u"「-platform」"},
        LineCase{"QtExtra", kQt, {u"file.txt"}, kExtra, 2, u"", u"「file.txt」"},
        LineCase{"Win32Extra", kWin32, {u"extra.txt"}, kExtra, 2, u"", u"「extra.txt」"},
        LineCase{"QtLoneDashIsNoOption", kQt, {u"-"}, kExtra, 2, u"", u"「-」"},
        LineCase{"QtAfterTheEndOfOptions", kQt, {u"--", u"--help"}, kExtra, 2, u"", u"「--help」"},
        LineCase{"Win32EndOfOptionsAlone", kWin32, {u"--"}, kRuns, std::nullopt, u"", u""},
        LineCase{"QtHelpWithValue",
                 kQt,
                 {u"--help=all"},
                 kUnexpected,
                 2,
                 u"",
                 u"「--help」は値を取りません"},
        LineCase{"Win32HelpWithValue",
                 kWin32,
                 {u"--help=yes"},
                 kUnexpected,
                 2,
                 u"",
                 u"「--help」は値を取りません"},
        LineCase{
            "QtToolkitSwitchWithValue", kQt, {u"-reverse=1"}, kUnexpected, 2, u"", u"「-reverse」"},
        LineCase{
            "QtToolkitPlatform", kQt, {u"-platform", u"offscreen"}, kRuns, std::nullopt, u"", u""},
        LineCase{"QtToolkitPlatformEquals",
                 kQt,
                 {u"--platform=offscreen"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u""},
        LineCase{"QtSessionManagersSession",
                 kQt,
                 {u"-session", u"10abcdef", u"--settings", kNamed, u"-reverse"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed}),
    [](const auto& row) { return std::string(row.param.name); });

// Only toolkit options that carry a value are expected in the list: --settings is the panel's own
// and -reverse has no value, so neither appears. The repeated platform stays as two entries, since
// nothing here may merge them or let the last one win.
TEST(CommandLineToolkit, TheToolkitsValuesAreHandedOnInTheirOrder) {
    const CommandLineAnswer answer =
        ReadCommandLine({u"-platform", u"xcb", u"--settings", kNamed, u"--display=:2", u"-reverse",
                         u"-platform=offscreen"},
                        kQtLike);
    // This tests whether a status is present, not whether it is zero: an answer with status 0
    // would fail here as well.
    ASSERT_FALSE(answer.exitStatus);
    // Names come without dashes, however the option was written. "--display=:2" is split at the
    // equals sign, leaving ":2" as the value.
    const std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"platform", u"xcb"}, {u"display", u":2"}, {u"platform", u"offscreen"}};
    EXPECT_EQ(answer.toolkitValues, expected);
}

// The table's rows check only the start, a fragment and the end of a refusal. Here the full text
// is compared, including what joins those pieces and both line ends, once for each program name.
TEST(CommandLineFound, SettingsWithoutItsFileIsRefusedInTheProgramsOwnWords) {
    EXPECT_EQ(ReadCommandLine({u"--settings"}, kQtLike).errors,
              u"brennik: --settings の後にファイル名がありません。\n"
              u"使い方は「brennik --help」で表示されます。\n");
    EXPECT_EQ(ReadCommandLine({u"--settings"}, kWin32Like).errors,
              u"brennik.exe: --settings の後にファイル名がありません。\n"
              u"使い方は「brennik.exe --help」で表示されます。\n");
}

// The expected file is checked twice, in the last line of the help text and in the answer's own
// field, so the two cannot drift apart.
struct HelpCase {
    const char* name;
    const CommandLineDialect* dialect;
    std::vector<std::u16string> arguments;
    std::u16string settingsFile;
};

void PrintTo(const HelpCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandLineHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(CommandLineHelp, ListsTheOptionsAndEndsWithTheFileOfThisRun) {
    const HelpCase& row = GetParam();
    const CommandLineAnswer answer = ReadCommandLine(row.arguments, *row.dialect);
    EXPECT_EQ(answer.end, CommandLineEnd::Answered);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.errors, u"");
    const std::u16string head =
        u"使い方: " + std::u16string(row.dialect->program) + u" [オプション]\n";
    EXPECT_EQ(answer.output.substr(0, head.size()), head);
    // Each option is searched for by itself, so their order and the descriptions around them may
    // change without failing the test.
    for (const std::u16string_view option :
         {u"--settings <ファイル>", u"-h, --help", u"-v, --version"}) {
        EXPECT_NE(answer.output.find(option), std::u16string::npos);
    }
    // The dialect's own explanation must appear word for word, with its line end, so each window's
    // help describes its own rule.
    EXPECT_NE(answer.output.find(row.dialect->settingsRule), std::u16string::npos);
    const std::u16string tail = u"この実行で使う設定ファイル: " + row.settingsFile + u"\n";
    // Guards the unsigned subtraction below, as in the test of refusals.
    ASSERT_GE(answer.output.size(), tail.size());
    EXPECT_EQ(answer.output.substr(answer.output.size() - tail.size()), tail);
    EXPECT_EQ(answer.settingsFile, row.settingsFile);
}

// The named file is given once before --help and once after -h. The second row passes only if
// reading goes on past the help option, since the help text must end with a file that is named
// later on the line.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, CommandLineHelp,
    ::testing::Values(
        HelpCase{"QtHelp", kQt, {u"--help"}, Located()},
        HelpCase{"QtShortHelp", kQt, {u"-h"}, Located()},
        HelpCase{"QtHelpOfANamedFile", kQt, {u"--settings", kNamed, u"--help"}, kNamed},
        HelpCase{"Win32Help", kWin32, {u"--help"}, Located()},
        HelpCase{"Win32HelpOfANamedFile", kWin32, {u"-h", u"--settings=" + kNamed}, kNamed}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::panel
