// The command line of both windows: what each form of it answers, with which exit status,
// and which settings file a run is given; for the Qt window also whether there is a display.
#include "panel/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/native_path.h"
#include "store/settings_location.h"

namespace brennik::panel {
namespace {

// The file the settings-location rule finds for this test program (the rule's own tests are
// the store's).
std::u16string Located() {
    return LocateSettingsFile(std::nullopt);
}

// A relative name on the command line is taken from the working directory, so the expected path is
// built from that directory too.
std::u16string AbsoluteFromHere(const char* name) {
    return platform::TextFromNativePath(std::filesystem::absolute(name));
}

// The three texts are, in order, the X display, the Wayland display and the platform asked for by
// the environment.
const DisplayEnvironment kX11{u":0", u"", u""};
const DisplayEnvironment kWayland{u"", u"wayland-0", u""};
const DisplayEnvironment kNone{u"", u"", u""};
// Has a blank and non-ASCII letters, to show that a name passes through whole. It is made absolute
// beforehand, so the command line has nothing left to complete and the same text serves as
// argument and as expected result.
const std::u16string kNamed =
    platform::TextFromNativePath(std::filesystem::absolute(u"利用者の パネル 2.txt"));

// One command line and what must come of it. The end and the exit status are checked apart, so a
// refusal with the right status but the wrong cause still fails.
struct LineCase {
    const char* name;
    const CommandLineDialect* dialect;
    std::vector<std::u16string> arguments;
    DisplayEnvironment environment;
    CommandLineEnd end;
    // Empty when the window is to start: the program then has no exit status yet, which is not the
    // same as 0.
    std::optional<int> exitStatus;
    std::u16string output;                    // the whole of standard output
    std::u16string quoted;                    // what a refusal names, as the command line wrote it
    // A row without --settings can leave this off and gets the located file. It is compared only
    // for runs that start, so rows that end in an answer or a refusal need not give it.
    std::u16string settingsFile = Located();  // of a run whose window starts
};

void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

// The name the program goes by in its own messages, "brennik" or "brennik.exe" depending on the
// dialect.
std::u16string Program(const LineCase& row) {
    return std::u16string(row.dialect->program);
}

class CommandLineRead : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineRead, AnswersWithTheStatusAndTheFileOfTheRun) {
    const LineCase& row = GetParam();
    // The arguments go in without the program name, and the display environment is passed as data,
    // so the rows need no real display and set no variables.
    const CommandLineAnswer answer = ReadCommandLine(row.arguments, *row.dialect, row.environment);

    EXPECT_EQ(answer.end, row.end);
    EXPECT_EQ(answer.exitStatus, row.exitStatus);
    EXPECT_EQ(answer.output, row.output);
    // What else is checked depends on the end. A run that starts must report no error and have its
    // file; a refusal with status 2 must have the right frame around its message. Version answers
    // and display errors, with status 0 and 1, get just the three checks above; the display
    // message has its own test below.
    if (row.end == CommandLineEnd::None) {
        EXPECT_EQ(answer.errors, u"");
        EXPECT_EQ(answer.settingsFile, row.settingsFile);
    } else if (row.exitStatus == 2) {
        // A refusal starts with the program name and a colon and ends with the hint at --help; the
        // offending text may stand anywhere in it.
        const std::u16string head = Program(row) + u": ";
        const std::u16string tail = u"「" + Program(row) + u" --help」で表示されます。\n";
        EXPECT_EQ(answer.errors.substr(0, head.size()), head);
        // A UTF-16 text cannot be streamed into the failure message as it is, so its length is
        // shown instead.
        EXPECT_NE(answer.errors.find(row.quoted), std::u16string::npos) << row.quoted.size();
        // Stops here if the text is too short: the subtraction below is unsigned and would wrap to
        // a huge start, for which substr throws.
        ASSERT_GE(answer.errors.size(), tail.size());
        EXPECT_EQ(answer.errors.substr(answer.errors.size() - tail.size()), tail);
    }
}

const std::u16string kVersion = u"Brennik 1.00\n";
// In the table kRuns goes with no exit status, kAnswered with 0, kNoDisplay with 1 and the four
// refusals with 2.
constexpr auto kRuns = CommandLineEnd::None;
constexpr auto kAnswered = CommandLineEnd::Answered;
constexpr auto kUnknown = CommandLineEnd::UnknownOption;
constexpr auto kExtra = CommandLineEnd::ExtraArgument;
constexpr auto kMissing = CommandLineEnd::MissingValue;
constexpr auto kUnexpected = CommandLineEnd::UnexpectedValue;
constexpr auto kNoDisplay = CommandLineEnd::NoDisplay;
const auto* const kQt = &kQtCommandLine;
const auto* const kWin32 = &kWin32CommandLine;

// Neighbouring rows show where a rule changes. --settings= counts as a missing value, not as an
// empty name; --help=all is a value too many; after -- even --help is an extra argument. --version
// is answered without a display. A platform given by option goes before the one in the
// environment, so offscreen by option beats xcb there. With xcb alone asked for, a Wayland display
// does not help, but the list xcb;offscreen runs with no display at all, and options after a
// colon, as in xcb:nograb, do not get in the way.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, CommandLineRead,
    ::testing::Values(
        LineCase{"QtNothing", kQt, {}, kX11, kRuns, std::nullopt, u"", u""},
        LineCase{"Win32Nothing", kWin32, {}, kNone, kRuns, std::nullopt, u"", u""},
        LineCase{"QtSettingsThenFile",
                 kQt,
                 {u"--settings", kNamed},
                 kX11,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"Win32SettingsThenFile",
                 kWin32,
                 {u"--settings", kNamed},
                 kNone,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"QtSettingsEqualsRelative",
                 kQt,
                 {u"--settings=mine.txt"},
                 kX11,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 AbsoluteFromHere("mine.txt")},
        LineCase{"Win32SettingsEqualsFile",
                 kWin32,
                 {u"--settings=" + kNamed},
                 kNone,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"Win32OneDash",
                 kWin32,
                 {u"-settings", kNamed},
                 kNone,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{
            "QtOneDash", kQt, {u"-settings", kNamed}, kX11, kRuns, std::nullopt, u"", u"", kNamed},
        LineCase{"QtLastSettingsWins",
                 kQt,
                 {u"--settings", u"/a.txt", u"--settings", kNamed},
                 kX11,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        LineCase{"QtVersion", kQt, {u"--version"}, kX11, kAnswered, 0, kVersion, u""},
        LineCase{"Win32ShortVersion", kWin32, {u"-v"}, kNone, kAnswered, 0, kVersion, u""},
        LineCase{"QtVersionBesideSettings",
                 kQt,
                 {u"-v", u"--settings", kNamed},
                 kX11,
                 kAnswered,
                 0,
                 kVersion,
                 u""},
        LineCase{
            "QtVersionWithoutDisplay", kQt, {u"--version"}, kNone, kAnswered, 0, kVersion, u""},
        LineCase{
            "QtUnknownLong", kQt, {u"--frobnicate"}, kX11, kUnknown, 2, u"", u"「--frobnicate」"},
        LineCase{"QtUnknownShort", kQt, {u"-x"}, kX11, kUnknown, 2, u"", u"「-x」"},
        LineCase{
            "QtUnknownWithValue", kQt, {u"--colour=red"}, kX11, kUnknown, 2, u"", u"「--colour」"},
        LineCase{"Win32Unknown",
                 kWin32,
                 {u"--frobnicate"},
                 kNone,
                 kUnknown,
                 2,
                 u"",
                 u"「--frobnicate」"},
        LineCase{"Win32KnowsNoToolkitOption",
                 kWin32,
                 {u"-platform", u"offscreen"},
                 kNone,
                 kUnknown,
                 2,
                 u"",
                 u"「-platform」"},
        LineCase{"QtSettingsWithoutFile",
                 kQt,
                 {u"--settings"},
                 kX11,
                 kMissing,
                 2,
                 u"",
                 u"--settings の後にファイル名がありません。"},
        LineCase{"Win32SettingsWithoutFile",
                 kWin32,
                 {u"--settings"},
                 kNone,
                 kMissing,
                 2,
                 u"",
                 u"--settings の後にファイル名がありません。"},
        LineCase{
            "QtSettingsEmpty", kQt, {u"--settings="}, kX11, kMissing, 2, u"", u"--settings の後に"},
        LineCase{"Win32SettingsEmpty",
                 kWin32,
                 {u"--settings="},
                 kNone,
                 kMissing,
                 2,
                 u"",
                 u"--settings の後に"},
        LineCase{"QtToolkitOptionWithoutValue",
                 kQt,
                 {u"-platform"},
                 kX11,
                 kMissing,
                 2,
                 u"",
                 u"「-platform」"},
        LineCase{"QtExtra", kQt, {u"file.txt"}, kX11, kExtra, 2, u"", u"「file.txt」"},
        LineCase{"Win32Extra", kWin32, {u"extra.txt"}, kNone, kExtra, 2, u"", u"「extra.txt」"},
        LineCase{"QtLoneDashIsNoOption", kQt, {u"-"}, kX11, kExtra, 2, u"", u"「-」"},
        LineCase{
            "QtAfterTheEndOfOptions", kQt, {u"--", u"--help"}, kX11, kExtra, 2, u"", u"「--help」"},
        LineCase{"Win32EndOfOptionsAlone", kWin32, {u"--"}, kNone, kRuns, std::nullopt, u"", u""},
        LineCase{"QtHelpWithValue",
                 kQt,
                 {u"--help=all"},
                 kX11,
                 kUnexpected,
                 2,
                 u"",
                 u"「--help」は値を取りません"},
        LineCase{"Win32HelpWithValue",
                 kWin32,
                 {u"--help=yes"},
                 kNone,
                 kUnexpected,
                 2,
                 u"",
                 u"「--help」は値を取りません"},
        LineCase{"QtToolkitSwitchWithValue",
                 kQt,
                 {u"-reverse=1"},
                 kX11,
                 kUnexpected,
                 2,
                 u"",
                 u"「-reverse」"},
        LineCase{"QtToolkitPlatform",
                 kQt,
                 {u"-platform", u"offscreen"},
                 kNone,
                 kRuns,
                 std::nullopt,
                 u"",
                 u""},
        LineCase{"QtToolkitPlatformEquals",
                 kQt,
                 {u"--platform=offscreen"},
                 kNone,
                 kRuns,
                 std::nullopt,
                 u"",
                 u""},
        LineCase{"QtSessionManagersSession",
                 kQt,
                 {u"-session", u"10abcdef", u"--settings", kNamed, u"-reverse"},
                 kX11,
                 kRuns,
                 std::nullopt,
                 u"",
                 u"",
                 kNamed},
        // The display: the Qt window needs one, named by the environment or by -display.
        LineCase{"QtNoDisplay", kQt, {}, kNone, kNoDisplay, 1, u"", u""},
        LineCase{"QtNoDisplayWithSettings",
                 kQt,
                 {u"--settings", kNamed},
                 kNone,
                 kNoDisplay,
                 1,
                 u"",
                 u""},
        LineCase{"QtWaylandOnly", kQt, {}, kWayland, kRuns, std::nullopt, u"", u""},
        LineCase{
            "QtDisplayOption", kQt, {u"-display", u":3"}, kNone, kRuns, std::nullopt, u"", u""},
        LineCase{"QtOffscreenByEnvironment",
                 kQt,
                 {},
                 {u"", u"", u"offscreen"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u""},
        LineCase{
            "QtX11AskedOnWayland", kQt, {}, {u"", u"wayland-0", u"xcb"}, kNoDisplay, 1, u"", u""},
        LineCase{"QtX11AskedByOptionOnWayland",
                 kQt,
                 {u"-platform", u"xcb"},
                 kWayland,
                 kNoDisplay,
                 1,
                 u"",
                 u""},
        LineCase{"QtOptionOverEnvironment",
                 kQt,
                 {u"-platform", u"offscreen"},
                 {u"", u"", u"xcb"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u""},
        LineCase{"QtListWithAnotherPlatform",
                 kQt,
                 {},
                 {u"", u"", u"xcb;offscreen"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u""},
        LineCase{"QtX11WithItsOptions",
                 kQt,
                 {},
                 {u":1", u"", u"xcb:nograb"},
                 kRuns,
                 std::nullopt,
                 u"",
                 u""}),
    [](const auto& row) { return std::string(row.param.name); });

// Compares the whole message, where the table checks its two ends and a part of it.
TEST(CommandLineFound, SettingsWithoutItsFileIsRefusedInTheProgramsOwnWords) {
    EXPECT_EQ(ReadCommandLine({u"--settings"}, kQtCommandLine, kX11).errors,
              u"brennik: --settings の後にファイル名がありません。\n"
              u"使い方は「brennik --help」で表示されます。\n");
    // The environment is left off here; the Win32 rows above start with no display named, so it
    // plays no part for that window.
    EXPECT_EQ(ReadCommandLine({u"--settings"}, kWin32CommandLine).errors,
              u"brennik.exe: --settings の後にファイル名がありません。\n"
              u"使い方は「brennik.exe --help」で表示されます。\n");
}

TEST(CommandLineDisplay, TheMessageNamesTheVariablesLookedAt) {
    // Two ways to have no usable display: nothing is set, or a Wayland display is there while the
    // platform asked for is xcb.
    for (const DisplayEnvironment& environment :
         {kNone, DisplayEnvironment{u"", u"wayland-0", u"xcb"}}) {
        const std::u16string errors = ReadCommandLine({}, kQtCommandLine, environment).errors;
        // A backward search from position 0 can match at the very start alone, so this tests for a
        // prefix.
        EXPECT_EQ(errors.rfind(u"brennik: ", 0), 0u);
        EXPECT_NE(errors.find(u"DISPLAY"), std::u16string::npos);
        EXPECT_NE(errors.find(u"WAYLAND_DISPLAY"), std::u16string::npos);
        EXPECT_EQ(errors.back(), u'\n');
    }
}

// A help request and the settings file it must report. The file is part of the answer, so help can
// be used to find out which one a run with the same options would take.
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
    // Given no display on purpose, for the Qt dialect too: help must be readable where the window
    // could not start.
    const CommandLineAnswer answer = ReadCommandLine(row.arguments, *row.dialect, kNone);
    EXPECT_EQ(answer.end, CommandLineEnd::Answered);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.errors, u"");
    const std::u16string head =
        u"使い方: " + std::u16string(row.dialect->program) + u" [オプション]\n";
    EXPECT_EQ(answer.output.substr(0, head.size()), head);
    // Looked for as they are listed, wherever they stand; their order and the explanations beside
    // them can change without failing this test.
    for (const std::u16string_view option :
         {u"--settings <ファイル>", u"-h, --help", u"-v, --version"}) {
        EXPECT_NE(answer.output.find(option), std::u16string::npos);
    }
    // The text on how the settings file is found comes from the dialect, and the help must include
    // it word for word.
    EXPECT_NE(answer.output.find(row.dialect->settingsRule), std::u16string::npos);
    // The last line names the file in effect once all arguments are read: the one given with
    // --settings if there is one, else the located one.
    const std::u16string tail = u"この実行で使う設定ファイル: " + row.settingsFile + u"\n";
    // The same guard as for refusals: a shorter output would make the unsigned start below wrap.
    ASSERT_GE(answer.output.size(), tail.size());
    EXPECT_EQ(answer.output.substr(answer.output.size() - tail.size()), tail);
    // The path must be in the answer itself as well as in the text, though no window will open
    // with it.
    EXPECT_EQ(answer.settingsFile, row.settingsFile);
}

// The two rows with a named file put --settings before --help and after -h, which shows that
// reading goes on past the help option.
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
