// brennik.exe's command line: as on Linux, --settings FILE names the settings file, --help
// and --version answer and end, anything else is refused with status 2.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "store/settings_location.h"
#include "support/temp_folder.h"
#include "window/win32/command_line.h"

namespace {

using brennik::win32::ReadCommandLine;

struct LineCase {
    const char* name;
    std::vector<std::u16string> arguments;
    std::optional<int> exitStatus;
    std::u16string output;        // the answer begins so
    std::u16string error;         // the complaint holds this
    std::u16string settingsFile;  // when the run goes on; empty: the located one
};

class CommandLineRead : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineRead, AsTheLinuxProgramReadsIt) {
    const LineCase& row = GetParam();
    const brennik::win32::CommandLine line = ReadCommandLine(row.arguments);
    EXPECT_EQ(line.exitStatus, row.exitStatus);
    EXPECT_EQ(line.output.substr(0, row.output.size()), row.output);
    EXPECT_NE(line.errors.find(row.error), std::u16string::npos);
    if (!row.exitStatus) {
        EXPECT_EQ(line.settingsFile, row.settingsFile.empty()
                                         ? brennik::LocateSettingsFile(std::nullopt)
                                         : row.settingsFile);
    }
}

const std::u16string kMine = u"C:\\パネル\\mine.txt";

INSTANTIATE_TEST_SUITE_P(
    Win32, CommandLineRead,
    ::testing::Values(
        LineCase{"Nothing", {}, std::nullopt, u"", u"", u""},
        LineCase{"SettingsThenFile", {u"--settings", kMine}, std::nullopt, u"", u"", kMine},
        LineCase{"SettingsEqualsFile", {u"--settings=" + kMine}, std::nullopt, u"", u"", kMine},
        LineCase{"OneDash", {u"-settings", kMine}, std::nullopt, u"", u"", kMine},
        LineCase{"Version", {u"--version"}, 0, u"Brennik 1.00\n", u"", u""},
        LineCase{"ShortVersion", {u"-v"}, 0, u"Brennik 1.00\n", u"", u""},
        LineCase{"Help", {u"--help"}, 0, u"使い方: brennik.exe [オプション]\n", u"", u""},
        LineCase{"ShortHelp", {u"-h"}, 0, u"使い方: brennik.exe [オプション]\n", u"", u""},
        LineCase{
            "Unknown", {u"--frobnicate"}, 2, u"", u"知らないオプション「--frobnicate」です。", u""},
        LineCase{"Extra", {u"extra.txt"}, 2, u"", u"余分な引数「extra.txt」があります。", u""},
        LineCase{"SettingsWithoutFile",
                 {u"--settings"},
                 2,
                 u"",
                 u"--settings の後にファイル名がありません。",
                 u""},
        LineCase{"SettingsEmpty",
                 {u"--settings="},
                 2,
                 u"",
                 u"--settings の後にファイル名がありません。",
                 u""},
        LineCase{"HelpWithValue",
                 {u"--help=yes"},
                 2,
                 u"",
                 u"オプション「--help」は値を取りません。",
                 u""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CommandLineHelp, EndsWithTheSettingsFileOfThisRun) {
    const brennik::win32::CommandLine line = ReadCommandLine({u"--settings", kMine, u"--help"});
    const std::u16string tail = u"この実行で使う設定ファイル: " + kMine + u"\n";
    ASSERT_GE(line.output.size(), tail.size());
    EXPECT_EQ(line.output.substr(line.output.size() - tail.size()), tail);
}

// The program itself, a GUI program, answers on its standard output when it has one.
struct Answer {
    unsigned long exitCode = 0;
    std::string output;
    std::string errors;
};

// Binary mode keeps line ends as the program wrote them, so a "\r\n" would not pass for the "\n"
// the tests expect. A file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Answer RunProgram(const std::wstring& arguments) {
    const brennik::test::TempFolder folder;
    const std::filesystem::path out = folder.path() / L"out.txt";
    const std::filesystem::path err = folder.path() / L"err.txt";
    // The handles must be inheritable, and CreateProcessW must be told to pass them on (its TRUE
    // below), or the program could not write to them.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    const HANDLE outFile = CreateFileW(out.c_str(), GENERIC_WRITE, 0, &inherit, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE errFile = CreateFileW(err.c_str(), GENERIC_WRITE, 0, &inherit, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::filesystem::path program =
        brennik::test::ThisProgramsFolder() / BRENNIK_PROGRAM_FROM_TESTS;
    // CreateProcessW may write into the command line it is given, so this is a string of its own
    // that is not const. The program's path comes first, as argument 0.
    std::wstring commandLine = brennik::test::Quoted(program) + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // This flag makes the program take its standard handles from startup; the input handle stays
    // null.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    Answer answer;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       folder.path().c_str(), &startup, &process)) {
        // The output is complete only when the program has ended, and GetExitCodeProcess has the
        // real code only then.
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        answer.exitCode = exitCode;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        // A program that did not start gets an exit code with the top bit set:
        // ERROR_FILE_NOT_FOUND, 2, becomes 0x80000002 and cannot be taken for the 2 of a refused
        // command line.
        answer.exitCode = GetLastError() | 0x80000000u;
    }
    // Both files were opened with no sharing, so Contents could not open them while these handles
    // exist.
    CloseHandle(outFile);
    CloseHandle(errFile);
    answer.output = Contents(out);
    answer.errors = Contents(err);
    return answer;
}

TEST(BrennikExe, VersionOnItsStandardOutput) {
    const Answer answer = RunProgram(L"--version");
    EXPECT_EQ(answer.exitCode, 0u);
    EXPECT_EQ(answer.output, "Brennik 1.00\n");
    EXPECT_EQ(answer.errors, "");
}

TEST(BrennikExe, UnknownOptionRefusedOnItsStandardErrorInUtf8) {
    const Answer answer = RunProgram(L"--frobnicate");
    EXPECT_EQ(answer.exitCode, 2u);
    EXPECT_EQ(answer.output, "");
    // Only this sentence is looked for, so other text may stand around it.
    EXPECT_NE(answer.errors.find("知らないオプション「--frobnicate」です。"), std::string::npos);
}

}  // namespace
