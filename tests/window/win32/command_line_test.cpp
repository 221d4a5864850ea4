// brennik.exe's answers to its command line (what the options mean is the panel's, tested
// there; the Win32 dialect is the window's): a GUI program, it answers on its standard
// streams when it has them.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_folder.h"

namespace {

// The program itself, a GUI program, answers on its standard output when it has one.
struct Answer {
    // The process's own exit code, or the Windows error with its top bit set when it couldn't be
    // started.
    unsigned long exitCode = 0;
    std::string output;
    std::string errors;
};

std::string Contents(const std::filesystem::path& file) {
    // Binary, so that line ends and UTF-8 bytes are compared just as the program wrote them.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs the program to its end with output and errors sent to files in a temporary folder, which is
// its working folder too, and reads both back once it has exited.
Answer RunProgram(const std::wstring& arguments) {
    const brennik::test::TempFolder folder;
    const std::filesystem::path out = folder.path() / L"out.txt";
    const std::filesystem::path err = folder.path() / L"err.txt";
    // The child can use the two file handles only if they are inheritable, here through TRUE, and
    // CreateProcessW is told to pass them on.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    const HANDLE outFile = CreateFileW(out.c_str(), GENERIC_WRITE, 0, &inherit, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE errFile = CreateFileW(err.c_str(), GENERIC_WRITE, 0, &inherit, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::filesystem::path program =
        brennik::test::ThisProgramsFolder() / BRENNIK_PROGRAM_FROM_TESTS;
    // The program's path stands first and quoted, as argument 0; the string isn't const because
    // CreateProcessW may write into it.
    std::wstring commandLine = brennik::test::Quoted(program) + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    Answer answer;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       folder.path().c_str(), &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        answer.exitCode = exitCode;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        // A missing program, for example, is error 2 and gives 0x80000002, which can't be taken
        // for the exit codes 0 and 2 the tests expect.
        answer.exitCode = GetLastError() | 0x80000000u;
    }
    // The files were opened with no sharing, so Contents couldn't open them while these handles
    // are open.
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
    EXPECT_NE(answer.errors.find("知らないオプション「--frobnicate」です。"), std::string::npos);
}

TEST(BrennikExe, SettingsWithoutItsFileRefusedInItsOwnWords) {
    const Answer answer = RunProgram(L"--settings");
    EXPECT_EQ(answer.exitCode, 2u);
    EXPECT_EQ(answer.output, "");
    EXPECT_EQ(answer.errors,
              "brennik.exe: --settings の後にファイル名がありません。\n"
              "使い方は「brennik.exe --help」で表示されます。\n");
}

TEST(BrennikExe, HelpTellsWhereTheSettingsLiveOnWindowsAndKnowsNoToolkitOption) {
    const Answer help = RunProgram(L"--help");
    EXPECT_EQ(help.exitCode, 0u);
    // rfind from position 0 can match only at the start, so the usage line must come first.
    EXPECT_EQ(help.output.rfind("使い方: brennik.exe [オプション]\n", 0), 0u);
    EXPECT_NE(help.output.find("（%APPDATA%\\Brennik）の「設定.txt」です。"), std::string::npos);
    // Qt programs take -platform; here it is refused like any other unknown option.
    const Answer platform = RunProgram(L"-platform offscreen");
    EXPECT_EQ(platform.exitCode, 2u);
    EXPECT_NE(platform.errors.find("知らないオプション「-platform」です。"), std::string::npos);
}

}  // namespace
