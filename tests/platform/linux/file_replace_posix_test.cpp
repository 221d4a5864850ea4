// A write made to fail must leave the previous file whole. The failures are made in a
// child process: a file-size limit that stops the write part-way, or a user without
// the right to write in the folder.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <ostream>
#include <thread>

#include "platform/file_check.h"
#include "platform/file_replace.h"
#include "platform/native_path.h"
#include "platform/process_setup.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/temporary_names.h"

namespace brennik {
namespace {

using test::Computer;
using test::EntryNames;
using test::kCannotPrepare;
using test::ReadBytes;
using test::WriteBytes;

constexpr int kReplaced = 0;
constexpr int kFailedNamingFile = 10;
constexpr int kFailedOtherwise = 11;

// Runs prepare, then platform::ReplaceFileContents, in a child; returns its exit code.
int ReplaceInChild(const std::u16string& path, const std::string& bytes,
                   const std::function<bool()>& prepare) {
    return test::ExitCodeInChild(prepare, [&] {
        const Status status = platform::ReplaceFileContents(path, bytes, {});
        if (status.ok()) {
            return kReplaced;
        }
        return status.message().find(path) != std::u16string::npos ? kFailedNamingFile
                                                                   : kFailedOtherwise;
    });
}

bool LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Gives up root's rights, or takes away the folder's write permission from anyone else.
bool BecomeUnableToWrite(const std::filesystem::path& folder) {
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
    const int result =
        ReplaceInChild(path, std::string(64 * 1024, 'n'), [] { return LimitFileSize(4096); });
    ASSERT_NE(result, kCannotPrepare);
    EXPECT_EQ(result, kFailedNamingFile);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// Takes away the right to write the folder.
bool DenyTheFolder(const std::filesystem::path& folder, const std::u16string&) {
    return BecomeUnableToWrite(folder);
}

// Takes away the right to write the file only: the folder would still let a rename
// replace it.
bool DenyTheFileOnly(const std::filesystem::path& folder, const std::u16string& file) {
    if (::geteuid() == 0) {
        return ::chmod(folder.c_str(), 0777) == 0 &&
               ::chmod(platform::NativePath(file).c_str(), 0644) == 0 &&
               BecomeUnableToWrite(folder);
    }
    return ::chmod(platform::NativePath(file).c_str(), 0444) == 0;
}

struct Denied {
    const char* name;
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
    const int result =
        ReplaceInChild(path, "new", [&] { return GetParam().prepare(folder.path(), path); });
    ::chmod(folder.path().c_str(), 0755);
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

// The number of a process that has ended: a child, waited for.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

std::u16string Ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// A leftover beside the settings file, and whether a start removes it. The computer and
// process are picked when the test runs (an ended process is made then).
enum class Process { Ended, Running };

struct Leftover {
    const char* name;
    Computer computer;
    Process process;
    bool dayOld;
    bool link;
    bool removed;
};

void PrintTo(const Leftover& row, std::ostream* out) {
    *out << row.name;
}

// The part of the leftover's name after "設定.txt.brennik-".
std::string NameRest(const Leftover& row) {
    return test::TemporaryNameRestOf(
        row.computer,
        static_cast<unsigned long>(row.process == Process::Ended ? EndedProcess() : ::getpid()));
}

class StaleTemporaries : public ::testing::TestWithParam<Leftover> {};

TEST_P(StaleTemporaries, AreRemovedAtStartAndOthersStay) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    const std::u16string name = u"設定.txt.brennik-" + Ascii(NameRest(GetParam()));
    const std::u16string leftover = folder.Child(name);
    const std::filesystem::path native = platform::NativePath(leftover);
    if (GetParam().link) {
        ASSERT_EQ(::symlink("設定.txt", native.c_str()), 0);
    } else {
        WriteBytes(leftover, "half");
    }
    if (GetParam().dayOld) {
        const timespec times[2] = {{::time(nullptr) - 25 * 3600, 0},
                                   {::time(nullptr) - 25 * 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, native.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
    platform::RemoveStaleTemporaries(path);
    std::vector<std::u16string> staying{u"設定.txt"};
    if (!GetParam().removed) {
        staying.push_back(name);
    }
    EXPECT_EQ(EntryNames(folder.text()), staying);
    EXPECT_EQ(ReadBytes(path), "old");
}

INSTANTIATE_TEST_SUITE_P(
    ReplaceFileContentsPosix, StaleTemporaries,
    ::testing::Values(
        Leftover{"this_computers_ended_process", Computer::This, Process::Ended, false, false,
                 true},
        Leftover{"this_computers_running_process", Computer::This, Process::Running, false, false,
                 false},
        Leftover{"another_computers_save_in_progress", Computer::Another, Process::Ended, false,
                 false, false},
        Leftover{"another_computers_day_old", Computer::Another, Process::Running, true, false,
                 true},
        // Names without a computer may come from a save on another computer.
        Leftover{"older_name_of_a_process_not_here", Computer::Unnamed, Process::Ended, false,
                 false, false},
        Leftover{"older_name_day_old", Computer::Unnamed, Process::Running, true, false, true},
        Leftover{"not_one_of_ours", Computer::NotOurs, Process::Ended, true, false, false},
        // Only regular files go: a link under such a name is someone else's.
        Leftover{"link_under_a_stale_name", Computer::This, Process::Ended, true, true, false}),
    [](const ::testing::TestParamInfo<Leftover>& row) { return std::string(row.param.name); });

TEST(ReplaceFileContentsPosix, TheNewFileKeepsThePermissionsOfTheOld) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    ::chmod(platform::NativePath(path).c_str(), 0640);
    ASSERT_TRUE(platform::ReplaceFileContents(path, "new", {}).ok());
    struct stat info {};
    ASSERT_EQ(::stat(platform::NativePath(path).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(path), "new");
}

// What the panel's entry prepares: a limit on the file size makes the write fail, and the
// failure is reported, instead of SIGXFSZ ending the process.
TEST(ReplaceFileContentsPosix, AWriteBeyondTheFileSizeLimitIsReportedNotFatal) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    const std::string old(8192, 'o');
    WriteBytes(path, old);
    const int result = test::ExitCodeInChild(
        [] {
            platform::PrepareProcess();
            const rlimit limit{4096, 4096};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] {
            const Status status =
                platform::ReplaceFileContents(path, std::string(64 * 1024, 'n'), {});
            return !status.ok() && status.message().find(path) != std::u16string::npos
                       ? kFailedNamingFile
                       : kFailedOtherwise;
        });
    EXPECT_EQ(result, kFailedNamingFile) << "-1: ended by a signal";
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// A file with no write bit for anyone is read-only, for root as well (the tests run as
// root here, and as anyone else elsewhere).
TEST(ReplaceFileContentsPosix, AFileWithoutWriteBitsIsRefusedWhoeverRuns) {
    for (const mode_t mode : {0444u, 0400u, 0555u}) {
        const test::TempFolder folder;
        const std::u16string path = folder.Child(u"設定.txt");
        WriteBytes(path, "old");
        ASSERT_EQ(::chmod(platform::NativePath(path).c_str(), mode), 0);
        const Status status = platform::ReplaceFileContents(path, "new", {});
        EXPECT_EQ(status.kind(), ErrorKind::ReadOnly) << std::oct << mode;
        EXPECT_NE(status.message().find(path), std::u16string::npos);
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
    }
}

// A rename over a busy name fails with EBUSY, as SMB's does over a file another handle
// holds open: here the name is a mount point (a file bound over the settings file), which
// only root can make.
class BusyName {
public:
    explicit BusyName(const test::TempFolder& folder)
        : target_(folder.path() / "設定.txt"), cover_(folder.path() / "cover") {
        test::WriteBytes(platform::TextFromNativePath(target_), "old");
        test::WriteBytes(platform::TextFromNativePath(cover_), "cover");
        mounted_ = ::mount(cover_.c_str(), target_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    BusyName(const BusyName&) = delete;
    BusyName& operator=(const BusyName&) = delete;
    ~BusyName() { Release(); }

    bool mounted() const { return mounted_; }
    void Release() {
        if (mounted_ && ::umount2(target_.c_str(), MNT_DETACH) == 0) {
            mounted_ = false;
        }
    }

private:
    std::filesystem::path target_;
    std::filesystem::path cover_;
    bool mounted_ = false;
};

TEST(ReplaceFileContentsPosix, ABusyNameIsRetriedForAboutASecond) {
    const test::TempFolder folder;
    BusyName busy(folder);
    if (!busy.mounted()) {
        GTEST_SKIP() << "cannot bind a file over another here (needs root)";
    }
    const std::u16string path = folder.Child(u"設定.txt");
    std::thread release([&busy] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        busy.Release();
    });
    const Status status = platform::ReplaceFileContents(path, "new", {});
    release.join();
    EXPECT_TRUE(status.ok()) << platform::NativePath(status.message()).string();
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(EntryNames(folder.text()), (std::vector<std::u16string>{u"cover", u"設定.txt"}));
}

TEST(ReplaceFileContentsPosix, ANameBusyForLongIsReportedInUse) {
    const test::TempFolder folder;
    BusyName busy(folder);
    if (!busy.mounted()) {
        GTEST_SKIP() << "cannot bind a file over another here (needs root)";
    }
    const std::u16string path = folder.Child(u"設定.txt");
    const Status status = platform::ReplaceFileContents(path, "new", {});
    EXPECT_EQ(status.kind(), ErrorKind::InUse);
    EXPECT_NE(status.message().find(path), std::u16string::npos);
    busy.Release();
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(EntryNames(folder.text()), (std::vector<std::u16string>{u"cover", u"設定.txt"}));
}

// Whether a panel that may not write the folder still holds the lock: it cannot make a
// lock file there, and saves nothing there either (the replacement reports the folder),
// so it goes on without; an existing lock file it may read is locked as usual.
struct LockRow {
    const char* name;
    bool lockFileThere;
    bool held;
};

void PrintTo(const LockRow& row, std::ostream* out) {
    *out << row.name;
}

class LockInAFolderNotOurs : public ::testing::TestWithParam<LockRow> {};

TEST_P(LockInAFolderNotOurs, IsTakenWhereALockFileCanBeOpened) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    if (GetParam().lockFileThere) {
        ASSERT_TRUE(platform::FileLock::Acquire(path, std::chrono::milliseconds(0)).ok());
    }
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const int result =
        test::CheckInChild([&] { return BecomeUnableToWrite(folder.path()); },
                           [&] {
                               const Result<platform::FileLock> lock = platform::FileLock::Acquire(
                                   path, std::chrono::milliseconds(100));
                               return lock.ok() && lock.value().held() == GetParam().held;
                           });
    ::chmod(folder.path().c_str(), 0755);
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become a user without write permission here";
    }
    EXPECT_EQ(result, test::kAsExpected);
}

INSTANTIATE_TEST_SUITE_P(ReplaceFileContentsPosix, LockInAFolderNotOurs,
                         ::testing::Values(LockRow{"no_lock_file_yet", false, false},
                                           LockRow{"a_lock_file_made_before", true, true}),
                         [](const ::testing::TestParamInfo<LockRow>& row) {
                             return std::string(row.param.name);
                         });

// A lock file made in a folder that a group shares may be written by the group as well.
TEST(ReplaceFileContentsPosix, ALockFileInASharedFolderIsTheGroupsToo) {
    const test::TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 02775), 0);
    const std::u16string path = folder.Child(u"設定.txt");
    ASSERT_TRUE(platform::FileLock::Acquire(path, std::chrono::milliseconds(0)).ok());
    struct stat info {};
    ASSERT_EQ(::stat(platform::NativePath(path + u".lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
}

// A link to the settings file is locked beside the file it leads to, so a panel that
// opens the file by its link and one that opens it by its own name keep each other out.
TEST(ReplaceFileContentsPosix, ALinkIsLockedBesideItsTarget) {
    const test::TempFolder real;
    const test::TempFolder linked;
    const std::u16string path = real.Child(u"設定.txt");
    WriteBytes(path, "old");
    const std::u16string link = linked.Child(u"設定.txt");
    ASSERT_EQ(::symlink(platform::NativePath(path).c_str(), platform::NativePath(link).c_str()), 0);
    const Result<platform::FileLock> byLink =
        platform::FileLock::Acquire(link, std::chrono::milliseconds(0));
    ASSERT_TRUE(byLink.ok());
    EXPECT_EQ(platform::FileLock::Acquire(path, std::chrono::milliseconds(50)).status().kind(),
              ErrorKind::InUse);
    EXPECT_EQ(EntryNames(real.text()),
              (std::vector<std::u16string>{u"設定.txt", u"設定.txt.lock", u"設定.txt.saving"}));
    EXPECT_EQ(EntryNames(linked.text()), std::vector<std::u16string>{u"設定.txt"});
}

// A lock file "設定.txt.lock" that is a link leading nowhere is told as such, with what to
// do, not as a system error's number.
TEST(ReplaceFileContentsPosix, ADanglingLinkAsTheLockFileIsToldWithWhatToDo) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old");
    ASSERT_EQ(::symlink("nowhere", platform::NativePath(path + u".lock").c_str()), 0);
    const Result<platform::FileLock> lock =
        platform::FileLock::Acquire(path, std::chrono::milliseconds(50));
    ASSERT_FALSE(lock.ok());
    EXPECT_EQ(lock.status().kind(), ErrorKind::DanglingLink);
    const std::u16string message = lock.status().message();
    EXPECT_EQ(message.find(u"エラー番号"), std::u16string::npos);
    EXPECT_NE(message.find(path + u".lock"), std::u16string::npos);
    EXPECT_NE(message.find(u"リンク先のないリンク"), std::u16string::npos);
    EXPECT_NE(message.find(u"削除"), std::u16string::npos);
}

}  // namespace
}  // namespace brennik
