// A write made to fail must leave the previous file whole. The failures are made in a
// child process: a file-size limit that stops the write part-way, or a user without
// the right to write in the folder.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <ostream>

#include "platform/file_replace.h"
#include "platform/native_path.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using test::EntryNames;
using test::kCannotPrepare;
using test::ReadBytes;
using test::WriteBytes;

// An assertion that fails in the child would not reach the parent's test result, so the outcome
// travels as an exit code. Naming the file has its own code because the message has to tell the
// user which file failed.
constexpr int kReplaced = 0;
constexpr int kFailedNamingFile = 10;
constexpr int kFailedOtherwise = 11;

// Runs prepare, then platform::ReplaceFileContents, in a child; returns its exit code.
int ReplaceInChild(const std::u16string& path, const std::string& bytes,
                   const std::function<bool()>& prepare) {
    // Preparing in the child keeps the lowered limit or lost rights away from the test program,
    // which could not regain them.
    return test::ExitCodeInChild(prepare, [&] {
        const Status status = platform::ReplaceFileContents(path, bytes);
        if (status.ok()) {
            return kReplaced;
        }
        return status.message().find(path) != std::u16string::npos ? kFailedNamingFile
                                                                   : kFailedOtherwise;
    });
}

bool LimitFileSize(rlim_t bytes) {
    // By default SIGXFSZ kills the process. Ignored, it lets the write fail with EFBIG, the error
    // the replacement has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Gives up root's rights, or takes away the folder's write permission from anyone else.
bool BecomeUnableToWrite(const std::filesystem::path& folder) {
    // Root passes permission checks whatever the mode bits say, so a chmod would deny it nothing;
    // it has to become another user.
    if (::geteuid() == 0) {
        return test::BecomeNobody();
    }
    return ::chmod(folder.c_str(), 0555) == 0;
}

TEST(ReplaceFileContentsPosix, AWriteStoppedPartWayLeavesTheOldBytes) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    const std::string old = "\"0\",\"old\",\"\"\r\n";
    WriteBytes(path, old);
    // 64 KiB against a limit of 4096 bytes: the first part can still be written, and the failure
    // comes in the middle.
    const int result =
        ReplaceInChild(path, std::string(64 * 1024, 'n'), [] { return LimitFileSize(4096); });
    ASSERT_NE(result, kCannotPrepare);
    EXPECT_EQ(result, kFailedNamingFile);
    EXPECT_EQ(ReadBytes(path), old);
    // The half-written temporary must be gone as well.
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// Takes away the right to write the folder.
bool DenyTheFolder(const std::filesystem::path& folder, const std::u16string&) {
    return BecomeUnableToWrite(folder);
}

// Takes away the right to write the file only: the folder would still let a rename
// replace it.
bool DenyTheFileOnly(const std::filesystem::path& folder, const std::u16string& file) {
    // Root first opens the folder to all and leaves the file writable by its owner alone, then
    // gives up its rights; afterwards it could no longer change these modes. The folder being
    // writable means that only the check of the file itself can refuse.
    if (::geteuid() == 0) {
        return ::chmod(folder.c_str(), 0777) == 0 &&
               ::chmod(platform::NativePath(file).c_str(), 0644) == 0 &&
               BecomeUnableToWrite(folder);
    }
    return ::chmod(platform::NativePath(file).c_str(), 0444) == 0;
}

struct Denied {
    const char* name;
    // A plain function pointer is enough, since neither function captures anything. False means
    // that the denial could not be set up.
    bool (*prepare)(const std::filesystem::path& folder, const std::u16string& file);
};

void PrintTo(const Denied& row, std::ostream* out) {
    *out << row.name;
}

class DeniedWrite : public ::testing::TestWithParam<Denied> {};

TEST_P(DeniedWrite, IsReportedAndLeavesTheOldBytes) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    // A mode changed by the child stays on disk after it exits, so the folder is made writable
    // again right afterwards; otherwise it could not be cleaned up.
    const int result =
        ReplaceInChild(path, "new", [&] { return GetParam().prepare(folder.path(), path); });
    ::chmod(folder.path().c_str(), 0755);
    // Skipped and not failed, because some environments do not let a process change its user.
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become a user without write permission here";
    }
    EXPECT_EQ(result, kFailedNamingFile);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

INSTANTIATE_TEST_SUITE_P(ReplaceFileContentsPosix, DeniedWrite,
                         ::testing::Values(Denied{"unwritable_folder", DenyTheFolder},
                                           Denied{"unwritable_file", DenyTheFileOnly}),
                         [](const ::testing::TestParamInfo<Denied>& row) {
                             return std::string(row.param.name);
                         });

TEST(ReplaceFileContentsPosix, TemporaryFilesOfEndedProcessesAreRemovedAndOthersStay) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    // A child that exits at once and is waited for yields the id of a process known to have ended.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // Builds a temporary's name from the file name, a process id and a number: for process 1234 it
    // is 設定.txt.brennik-1234-7.tmp.
    const auto name = [](pid_t process) {
        const std::string number = std::to_string(process);
        return u"設定.txt.brennik-" + std::u16string(number.begin(), number.end()) + u"-7.tmp";
    };
    // One name for an ended process, one for this running process, and one with no process id in
    // it. Only the first may go.
    for (const std::u16string& leftover :
         {name(child), name(::getpid()), std::u16string(u"設定.txt.brennik-x.tmp")}) {
        WriteBytes(folder.Child(leftover), "half");
    }
    // Only regular files go: a link under such a name is someone else's.
    const std::string number = std::to_string(child);
    // It carries the ended process's id, so nothing but its being a link keeps it from removal.
    const std::u16string link =
        u"設定.txt.brennik-" + std::u16string(number.begin(), number.end()) + u"-8.tmp";
    ASSERT_EQ(::symlink("設定.txt", platform::NativePath(folder.Child(link)).c_str()), 0);
    platform::RemoveStaleTemporaries(path);
    std::vector<std::u16string> staying{u"設定.txt", name(::getpid()), link,
                                        u"設定.txt.brennik-x.tmp"};
    // Process ids vary from run to run, so the expected order cannot be written down and is sorted
    // to match the listing.
    std::sort(staying.begin(), staying.end());
    EXPECT_EQ(EntryNames(folder.text()), staying);
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(ReplaceFileContentsPosix, TheNewFileKeepsThePermissionsOfTheOld) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    ::chmod(platform::NativePath(path).c_str(), 0640);
    ASSERT_TRUE(platform::ReplaceFileContents(path, "new").ok());
    struct stat info {};
    ASSERT_EQ(::stat(platform::NativePath(path).c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode holds as well. 0640 differs from the 0644
    // that a new file gets under the common umask 022, so a mode that was not carried over shows.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(path), "new");
}

}  // namespace
}  // namespace brennik
