// Replacing the settings file safely on Windows: the new bytes arrive whole, and a
// replace that fails leaves the old bytes and no temporary file behind, with a reason
// in Japanese.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/file_replace.h"
#include "support/temp_folder.h"
#include "support/temporary_names.h"

namespace {

namespace fs = std::filesystem;
using brennik::platform::ReplaceFileContents;
using brennik::test::Computer;
using brennik::test::TempFolder;

// The test support takes paths as texts in memory.
std::string ReadFileBytes(const fs::path& file) {
    return brennik::test::ReadBytes(file.u16string());
}

void WriteFileBytes(const fs::path& file, std::string_view bytes) {
    brennik::test::WriteBytes(file.u16string(), bytes);
}

// The empty braces become a default-built directory_iterator, which is the end of the range. Only
// direct entries are counted, a subfolder as one, so a temporary file left under whatever name
// shows up as one too many.
std::size_t CountEntries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Each test starts with a fresh folder holding exactly one file with known old bytes. A count of 1
// after a replace therefore means that nothing was left beside it.
class SafeReplaceWin32 : public ::testing::Test {
protected:
    SafeReplaceWin32() : file_(folder_.path() / u"設定.txt") { WriteFileBytes(file_, kOld); }

    const std::string kOld = "\"0\",\"old\",\"C:\\old.txt\"\r\n";
    // Must stay declared before file_: members are built in this order, and file_ takes its path
    // from folder_.
    TempFolder folder_;
    fs::path file_;
};

TEST_F(SafeReplaceWin32, PutsTheNewBytesInPlaceAndLeavesNoTemporaryFile) {
    // Quotes, backslashes, CR LF and bytes that are not valid UTF-8: a conversion of text or line
    // ends on the way to the disk would change them and fail the comparison.
    const std::string bytes = "\"0\",\"\x90\xDD\x92\xE8\",\"C:\\\x83\x81\x83\x82.txt\"\r\n";
    ASSERT_TRUE(ReplaceFileContents(file_.u16string(), bytes, {}));
    EXPECT_EQ(ReadFileBytes(file_), bytes);
    EXPECT_EQ(CountEntries(folder_.path()), 1u);
}

TEST_F(SafeReplaceWin32, WritesAFileOfSeveralMegabytesWhole) {
    // 5,242,883 bytes: the odd 3 keeps the length from being a multiple of a power-of-two block,
    // so a short last piece has to be written too.
    std::string bytes(5 * 1024 * 1024 + 3, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats only every 251 bytes (i = 36 gives 252 % 251 = 1). Since 4096 % 251
        // is 80, two neighbouring 4096-byte blocks differ, and swapping them would be noticed.
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    ASSERT_TRUE(ReplaceFileContents(file_.u16string(), bytes, {}));
    EXPECT_EQ(ReadFileBytes(file_), bytes);
}

TEST_F(SafeReplaceWin32, CreatesAMissingFileAndEmptiesWithNoBytes) {
    const fs::path fresh = folder_.path() / u"新しい.txt";
    ASSERT_TRUE(ReplaceFileContents(fresh.u16string(), "abc", {}));
    EXPECT_EQ(ReadFileBytes(fresh), "abc");
    ASSERT_TRUE(ReplaceFileContents(file_.u16string(), "", {}));
    EXPECT_EQ(ReadFileBytes(file_), "");
    // The new file and the emptied one: replacing with no bytes keeps the file, at length zero.
    EXPECT_EQ(CountEntries(folder_.path()), 2u);
}

TEST_F(SafeReplaceWin32, MissingFolderNamesTheFileAndTheReason) {
    const fs::path inMissing = folder_.path() / u"無い" / u"設定.txt";
    const brennik::Status status = ReplaceFileContents(inMissing.u16string(), "abc", {});
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(inMissing.u16string()), std::u16string::npos);
    EXPECT_NE(status.message().find(u"フォルダーが見つかりません"), std::u16string::npos);
    // Only the fixture's own file: the missing folder must not have been created on the way to the
    // failure.
    EXPECT_EQ(CountEntries(folder_.path()), 1u);
}

// A way in which the old file cannot be replaced, the kind of failure and the reason the
// message gives.
struct BlockedCase {
    // Becomes the end of the test's name through the suite's name generator, so it must be unique
    // in the table and hold only ASCII letters, digits or underscores.
    const char* name;
    // INVALID_HANDLE_VALUE stands for "nothing to close", for blocks that work without an open
    // handle.
    std::function<HANDLE(const fs::path&)> block;  // returns a handle to close afterwards
    brennik::ErrorKind kind;
    std::vector<std::u16string> reasons;  // one of them is given
    friend void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }
};

// Looks for each reason as a part of the message, so a row may give just a fragment of the
// sentence; an empty list matches nothing.
bool HasOneOf(const std::u16string& message, const std::vector<std::u16string>& reasons) {
    for (const std::u16string& reason : reasons) {
        if (message.find(reason) != std::u16string::npos) {
            return true;
        }
    }
    return false;
}

class SafeReplaceWin32Blocked : public SafeReplaceWin32,
                                public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(SafeReplaceWin32Blocked, KeepsTheOldBytesAndRemovesTheTemporaryFile) {
    HANDLE held = GetParam().block(file_);
    const brennik::Status status = ReplaceFileContents(file_.u16string(), "new bytes", {});
    // Both kinds of block are undone before the first ASSERT, which would leave the test at once
    // when it fails. The handle also has to go before the bytes are read back, as it shares the
    // file with nobody.
    if (held != INVALID_HANDLE_VALUE) {
        CloseHandle(held);
    }
    // Clears the read-only attribute, with which Windows refuses to delete the file; for the other
    // row it changes nothing that the test looks at.
    SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.kind(), GetParam().kind);
    EXPECT_NE(status.message().find(u"に書き込めません"), std::u16string::npos);
    EXPECT_NE(status.message().find(file_.u16string()), std::u16string::npos);
    EXPECT_TRUE(HasOneOf(status.message(), GetParam().reasons));
    EXPECT_EQ(ReadFileBytes(file_), kOld);
    EXPECT_EQ(CountEntries(folder_.path()), 1u);
}

// A share mode of 0 makes other attempts to open the file for reading, writing or deleting fail
// with a sharing violation until the caller closes the handle.
HANDLE OpenWithoutSharing(const fs::path& file) {
    return CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

HANDLE MakeReadOnly(const fs::path& file) {
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    return INVALID_HANDLE_VALUE;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SafeReplaceWin32Blocked,
    // A file held open is waited for about a second, then reported in use; a read-only
    // file is refused before anything is written, on Windows and Wine alike.
    ::testing::Values(
        BlockedCase{
            "OpenInAnotherProgram", OpenWithoutSharing, brennik::ErrorKind::InUse, {u"使用中です"}},
        BlockedCase{"ReadOnlyFile", MakeReadOnly, brennik::ErrorKind::ReadOnly, {u"読み取り専用"}}),
    [](const ::testing::TestParamInfo<BlockedCase>& row) { return row.param.name; });

TEST_F(SafeReplaceWin32, AFolderInThePlaceOfTheFileIsLeftAlone) {
    fs::remove(file_);
    // The folder has something inside, so the check below shows that it was neither replaced nor
    // emptied. The count of 1 is this folder itself.
    fs::create_directories(file_ / u"中身");
    const brennik::Status status = ReplaceFileContents(file_.u16string(), "new bytes", {});
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(fs::is_directory(file_ / u"中身"));
    EXPECT_EQ(CountEntries(folder_.path()), 1u);
}

TEST_F(SafeReplaceWin32, TheNewFileKeepsTheAttributesOfTheOld) {
    SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    ASSERT_TRUE(ReplaceFileContents(file_.u16string(), "new bytes", {}));
    EXPECT_EQ(ReadFileBytes(file_), "new bytes");
    // HIDDEN is the telling attribute: Windows sets ARCHIVE on newly written files by itself,
    // while HIDDEN has to be carried over from the old file.
    EXPECT_NE(GetFileAttributesW(file_.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(CountEntries(folder_.path()), 1u);
}

// The number of a process that has ended: this test program, started again to list its
// tests, waited for.
DWORD EndedProcess() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // CreateProcessW may write into its command line, so it gets a string of its own that can be
    // changed. The quotes keep a path with spaces in one piece, and with the flag the child prints
    // the test names and exits without running them, so it starts no further children.
    std::wstring line = L"\"" + std::wstring(self) + L"\" --gtest_list_tests";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process) == 0) {
        // 0 tells that the child could not be started.
        return 0;
    }
    // Without this wait the number could still belong to a running process. Both handles are the
    // caller's to close; the number is a plain value and outlives them.
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

TEST_F(SafeReplaceWin32, AFileLetGoWithinASecondIsReplaced) {
    HANDLE held = OpenWithoutSharing(file_);
    // Comes before the thread is made: leaving the test with a thread not yet joined would end the
    // whole program.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread letGo([held] {
        // Long enough for the replace to meet the closed file first, and well inside the second or
        // so it keeps trying, so it succeeds on a later attempt.
        Sleep(300);
        CloseHandle(held);
    });
    const brennik::Status status = ReplaceFileContents(file_.u16string(), "new bytes", {});
    letGo.join();
    EXPECT_TRUE(status.ok());
    EXPECT_EQ(ReadFileBytes(file_), "new bytes");
    EXPECT_EQ(CountEntries(folder_.path()), 1u);
}

// A leftover beside the settings file, and whether a start removes it. The computer and
// process are picked when the test runs (an ended process is made then).
enum class Process { Ended, Running };

struct Leftover {
    const char* name;
    Computer computer;
    // Whose number goes into the name. It is a process of this computer even in rows naming
    // another one, so those rows show whether the number is wrongly looked up here.
    Process process;
    // Whether the file's time is set back 25 hours, an hour past a full day.
    bool dayOld;
    bool removed;
    friend void PrintTo(const Leftover& row, std::ostream* out) { *out << row.name; }
};

// The part of the leftover's name after "設定.txt.brennik-".
std::string NameRest(const Leftover& row) {
    // The child process is started only for rows that need an ended one; the others use this
    // test's own number, which is surely running.
    return brennik::test::TemporaryNameRestOf(
        row.computer, row.process == Process::Ended ? EndedProcess() : GetCurrentProcessId());
}

class StaleTemporariesWin32 : public SafeReplaceWin32,
                              public ::testing::WithParamInterface<Leftover> {};

TEST_P(StaleTemporariesWin32, AreRemovedAtStartAndOthersStay) {
    const std::string rest = NameRest(GetParam());
    // Widens the rest character by character, which is right for ASCII only.
    const fs::path leftover =
        folder_.path() / (L"設定.txt.brennik-" + std::wstring(rest.begin(), rest.end()));
    WriteFileBytes(leftover, "half");
    if (GetParam().dayOld) {
        fs::last_write_time(leftover, fs::last_write_time(leftover) - std::chrono::hours(25));
    }
    brennik::platform::RemoveStaleTemporaries(file_.u16string());
    EXPECT_EQ(fs::exists(leftover), !GetParam().removed);
    EXPECT_EQ(ReadFileBytes(file_), kOld);
    // The settings file, and the leftover where it has to stay.
    EXPECT_EQ(CountEntries(folder_.path()), GetParam().removed ? 1u : 2u);
}

// A fresh leftover goes only when its process ran on this computer and has ended. A day-old one
// goes even if its number matches a process running here, as in AnotherComputersDayOld, but
// NotOneOfOurs stays at any age.
INSTANTIATE_TEST_SUITE_P(
    Table, StaleTemporariesWin32,
    ::testing::Values(
        Leftover{"ThisComputersEndedProcess", Computer::This, Process::Ended, false, true},
        Leftover{"ThisComputersRunningProcess", Computer::This, Process::Running, false, false},
        Leftover{"AnotherComputersSaveInProgress", Computer::Another, Process::Ended, false, false},
        Leftover{"AnotherComputersDayOld", Computer::Another, Process::Running, true, true},
        // Names without a computer may come from a save on another computer.
        Leftover{"OlderNameOfAProcessNotHere", Computer::Unnamed, Process::Ended, false, false},
        Leftover{"OlderNameDayOld", Computer::Unnamed, Process::Running, true, true},
        Leftover{"NotOneOfOurs", Computer::NotOurs, Process::Running, true, false}),
    [](const ::testing::TestParamInfo<Leftover>& row) { return row.param.name; });

// tools/check-windows.sh lends a drive of 64 KiB where it may mount one.
TEST(SafeReplaceWin32FullDisk, AWriteThatRunsOutOfSpaceKeepsTheOldBytes) {
    const char* drive = std::getenv("BRENNIK_FULL_DISK");
    if (drive == nullptr) {
        GTEST_SKIP() << "BRENNIK_FULL_DISK names no small drive";
    }
    const fs::path folder = fs::path(drive) / u"full-disk-test";
    fs::create_directories(folder);
    const fs::path file = folder / u"設定.txt";
    const std::string old = "\"0\",\"old\",\"\"\r\n";
    WriteFileBytes(file, old);

    // 1 << 20 is 1,048,576 bytes, sixteen times what a drive of 64 KiB holds, so the write fails
    // partway whatever the file system itself takes up.
    const brennik::Status status =
        ReplaceFileContents(file.u16string(), std::string(1 << 20, 'x'), {});

    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(u"ディスクの空き領域が足りません"), std::u16string::npos);
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_EQ(CountEntries(folder), 1u);
    // No TempFolder owns this folder, so the test removes it itself and gives the small drive its
    // space back.
    fs::remove_all(folder);
}

}  // namespace
