// The settings file on a real POSIX file system when it is not what it seems: no read
// or write permission, a FIFO, a socket or a device under its name, a symbolic link, a
// file of another owner, a save killed half-way. What needs another user runs in a child
// process as the user nobody (root reads and writes everything); what could hang runs in
// a child that an alarm ends.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "platform/native_path.h"
#include "store/settings_location.h"
#include "store/settings_read.h"
#include "store/slots.h"
#include "support/child_process.h"
#include "support/fake_drop.h"
#include "support/settings_file.h"
#include "support/shown_captions.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

namespace fs = std::filesystem;
using test::BecomeNobody;
using test::CheckInChild;
using test::EntryNames;
using test::kAsExpected;
using test::kCannotPrepare;
using test::kNobody;
using test::ReadBytes;
using test::WriteBytes;

// Stands in as the preparation step of CheckInChild where the child keeps its user and limits. It
// returns true, which counts as prepared, so such a test cannot end in kCannotPrepare.
bool Nothing() {
    return true;
}

// Loads the file, swaps slots 0 and 1 and saves.
Status SwapAndSave(const std::u16string& file) {
    Module1 table;
    // A failed load is returned as it is and no save is tried, so a caller that expects a save
    // error such as Denied also accepts one of that kind from the load.
    if (Status loaded = LoadSlots(table, file); !loaded) {
        return loaded;
    }
    SwapSlots(table, 0, 1);
    return SaveSlots(table);
}

// NumberedFile with records 0 and 1 exchanged, as SwapAndSave writes it.
std::string SwappedFile() {
    // Only the sizes of the two old records are used, to cut them off the front. This holds as
    // long as NumberedFile begins with exactly these two records.
    std::string bytes = test::NumberedFile();
    const std::string zero = test::Record("0", "c0", "p0");
    const std::string one = test::Record("1", "c1", "p1");
    return test::Record("0", "c1", "p1") + test::Record("1", "c0", "p0") +
           bytes.substr(zero.size() + one.size());
}

// Uses lstat, not stat, so that for a symbolic link the mode and inode are those of the link
// itself. With stat, the link_to_a_device row would compare the device behind it.
struct stat StatOf(const std::u16string& path) {
    struct stat info {};
    ::lstat(platform::NativePath(path).c_str(), &info);
    return info;
}

TEST(StorePosix, AnUnreadableFileIsReportedWithTheReasonAndTheButtonsKeepTheirCaptions) {
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, test::NumberedFile());
    ::chmod(platform::NativePath(file).c_str(), 0);
    // The child hands back one bool, because a gtest failure recorded in the child's memory would
    // not reach the parent. That is why the checks are joined with && and there is no EXPECT
    // inside.
    const int result =
        CheckInChild([] { return BecomeNobody(); },
                     [&] {
                         Module1 table;
                         // A caption that the file does not contain goes on the slots first, so
                         // even one button changed by the failed load breaks the comparison with
                         // Every.
                         test::ShowEverywhere(table, u"shown");
                         const Status status = LoadSlots(table, file);
                         return status.kind() == ErrorKind::Denied &&
                                status.message().find(file) != std::u16string::npos &&
                                table.ShownCaption == test::Every(u"shown");
                     });
    // Without the right to change user the child proves nothing about permissions, so the test is
    // skipped rather than failed.
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become an unprivileged user here";
    }
    EXPECT_EQ(result, kAsExpected);
}

TEST(StorePosix, ASaveIntoAFolderThatCannotBeWrittenNamesTheFolderAndKeepsTheFile) {
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, test::NumberedFile());
    ::chmod(platform::NativePath(file).c_str(), 0666);  // the file may be written, its folder not
    const int result =
        CheckInChild([] { return BecomeNobody(); },
                     [&] {
                         const Status status = SwapAndSave(file);
                         // The message has to name the folder inside 「」, not just the file: the
                         // file's own mode would allow writing, and the folder is what the user
                         // must put right.
                         return status.kind() == ErrorKind::Denied &&
                                status.message().find(u"フォルダー「" + folder.text() + u"」") !=
                                    std::u16string::npos;
                     });
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become an unprivileged user here";
    }
    EXPECT_EQ(result, kAsExpected);
    EXPECT_EQ(ReadBytes(file), test::NumberedFile());
    // A save that succeeds leaves 設定.txt.lock behind. Here the list must hold the settings file
    // alone, so the refused save may leave neither a lock file nor a temporary one.
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// A file and folder the user may only read: a save with nothing changed writes nothing and
// succeeds, so 閉じる can end; a swap is refused and the file kept.
TEST(StorePosix, AReadOnlyFileIsSavedWithNothingChangedAndRefusesAChange) {
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, test::NumberedFile());
    ::chmod(platform::NativePath(file).c_str(), 0444);
    ::chmod(folder.path().c_str(), 0555);
    // The result is stored, not checked at once, because the skip below returns from the test. The
    // folder must be back at 0755 before that, since removing entries from a folder needs write
    // permission on it.
    const int result =
        CheckInChild([] { return BecomeNobody(); },
                     [&] {
                         Module1 table;
                         // The first save runs before any gesture and must succeed although no
                         // file can be created in a 0555 folder. After the swap the same call has
                         // something to write and must fail.
                         if (!LoadSlots(table, file).ok() || !SaveSlots(table).ok()) {
                             return false;
                         }
                         SwapSlots(table, 0, 1);
                         return !SaveSlots(table).ok();
                     });
    ::chmod(folder.path().c_str(), 0755);
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become an unprivileged user here";
    }
    EXPECT_EQ(result, kAsExpected);
    EXPECT_EQ(ReadBytes(file), test::NumberedFile());
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// Something that is not a regular file under the settings file's name.
struct NotAFile {
    // Becomes the last part of the test's name, so it must be unique among the rows and use only
    // letters, digits and underscores.
    const char* name;
    // Creates the entry at path and returns false if that failed; the test then stops before it
    // starts a child.
    bool (*make)(const std::u16string& path);
};

// Found by gtest through the argument's namespace; without it a failing row would be printed as
// raw bytes.
void PrintTo(const NotAFile& row, std::ostream* out) {
    *out << row.name;
}

// Opening a FIFO for reading blocks until a writer opens it, and no writer comes here. Code that
// opened the file before checking its type would hang.
bool MakeFifo(const std::u16string& path) {
    return ::mkfifo(platform::NativePath(path).c_str(), 0644) == 0;
}

bool MakeSocket(const std::u16string& path) {
    const std::string name = platform::NativePath(path).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array and must also hold the closing zero, hence >= and not >. On Linux
    // it has 108 bytes, so a path of 107 bytes fits and one of 108 is refused.
    if (name.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

// /dev/zero never reports an end of file, so a load that followed the link and read to the end
// would not finish.
bool MakeLinkToDevice(const std::u16string& path) {
    return ::symlink("/dev/zero", platform::NativePath(path).c_str()) == 0;
}

class NotARegularFile : public ::testing::TestWithParam<NotAFile> {};

TEST_P(NotARegularFile, IsRefusedAtOnceByEveryOperationAndStaysAsItWas) {
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    ASSERT_TRUE(GetParam().make(file));
    const struct stat before = StatOf(file);
    // The child needs no other user here; it is used so that an operation that blocks ends as
    // result -1 instead of stopping the whole test run.
    const int result = CheckInChild(Nothing, [&] {
        Module1 table;
        test::ShowEverywhere(table, u"shown");
        const Status startup = LoadSlotsAtStartup(table, file);
        const Status load = LoadSlots(table, file);
        if (!SaveSlots(table).ok()) {
            return false;  // nothing changed: nothing to save, and nothing looked at
        }
        // The swap gives the table a change to write, so the next save has to look at the file. It
        // must come after the unchanged save above, which is expected to succeed.
        SwapSlots(table, 1, 2);
        const Status save = SaveSlots(table);
        const Status drop = RegisterDroppedFile(table, 3, test::FakeDrop(true, {u"new.txt"}));
        for (const Status* status : {&startup, &load, &save, &drop}) {
            if (status->kind() != ErrorKind::NotAFile) {
                return false;
            }
        }
        // Slot 0 is checked because neither the swap of 1 and 2 nor the drop on 3 touches it; only
        // a load could have changed its caption.
        return load.message().find(file) != std::u16string::npos &&
               test::Shown(table, 0) == u"shown";
    });
    EXPECT_EQ(result, kAsExpected) << "-1: the operation hung";
    // st_mode holds the type bits as well as the permissions, so it shows a FIFO turned into a
    // regular file. The inode shows an entry replaced by a new one of the same type.
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

INSTANTIATE_TEST_SUITE_P(StorePosix, NotARegularFile,
                         ::testing::Values(NotAFile{"fifo", MakeFifo},
                                           NotAFile{"socket", MakeSocket},
                                           NotAFile{"link_to_a_device", MakeLinkToDevice}),
                         [](const ::testing::TestParamInfo<NotAFile>& row) {
                             return std::string(row.param.name);
                         });

// The settings file as a link into another folder, where the file itself lives.
class LinkedSettings : public ::testing::Test {
protected:
    LinkedSettings()
        : app(folder.Child(u"app")),
          data(folder.Child(u"データ")),
          link(SettingsPathIn(app)),
          target(SettingsPathIn(data)) {
        fs::create_directory(platform::NativePath(app));
        fs::create_directory(platform::NativePath(data));
        // The link's text is relative and is resolved from the folder the link is in, not from the
        // working directory: app/../データ/設定.txt is the same file as target.
        fs::create_symlink(platform::NativePath(u"../データ/設定.txt"), platform::NativePath(link));
    }

    // Neither call follows the link: read_symlink returns the stored text. The check therefore
    // also works when the target does not exist.
    bool LinkIntact() const {
        return fs::is_symlink(platform::NativePath(link)) &&
               fs::read_symlink(platform::NativePath(link)) ==
                   platform::NativePath(u"../データ/設定.txt");
    }

    // Must stay the first member: members are initialized in the order of declaration, and the
    // four paths below are built from it.
    test::TempFolder folder;
    std::u16string app;
    std::u16string data;
    std::u16string link;
    std::u16string target;
};

TEST_F(LinkedSettings, ASaveReplacesTheTargetAndKeepsTheLink) {
    WriteBytes(target, test::NumberedFile());
    ASSERT_TRUE(SwapAndSave(link).ok());
    EXPECT_TRUE(LinkIntact());
    EXPECT_EQ(ReadBytes(target), SwappedFile());
    EXPECT_EQ(EntryNames(app), std::vector<std::u16string>{u"設定.txt"});
    // The lock file lies beside the target, not beside the link, so app still holds one entry and
    // data holds two.
    EXPECT_EQ(EntryNames(data), (std::vector<std::u16string>{u"設定.txt", u"設定.txt.lock"}));
}

TEST_F(LinkedSettings, ADanglingLinkIsReportedAtStartUpAndNoFileTakesItsPlace) {
    Module1 table;
    test::ShowEverywhere(table, u"shown");
    const Status status = LoadSlotsAtStartup(table, link);
    ASSERT_EQ(status.kind(), ErrorKind::DanglingLink);
    EXPECT_NE(status.message().find(link), std::u16string::npos);
    EXPECT_EQ(test::Shown(table, 0), u"shown");
    EXPECT_TRUE(LinkIntact());
    // The target was never written in this test, so data starts empty and must stay so, without
    // even a lock file.
    EXPECT_TRUE(EntryNames(data).empty());
}

TEST_F(LinkedSettings, ASaveAfterTheTargetVanishedCreatesNothing) {
    WriteBytes(target, test::NumberedFile());
    Module1 table;
    ASSERT_TRUE(LoadSlots(table, link).ok());
    fs::remove(platform::NativePath(target));
    // Without this swap the save would have nothing to write and would succeed without noticing
    // that the target is gone.
    SwapSlots(table, 0, 1);
    EXPECT_EQ(SaveSlots(table).kind(), ErrorKind::DanglingLink);
    EXPECT_EQ(RegisterDroppedFile(table, 3, test::FakeDrop(true, {u"new.txt"})).kind(),
              ErrorKind::DanglingLink);
    EXPECT_TRUE(LinkIntact());
    EXPECT_TRUE(EntryNames(data).empty());
}

TEST(StorePosix, ASaveByAnotherUserKeepsOwnerGroupAndMode) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a file of another owner";
    }
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, test::NumberedFile());
    ASSERT_EQ(::chown(platform::NativePath(file).c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(platform::NativePath(file).c_str(), 0640), 0);
    ASSERT_TRUE(SwapAndSave(file).ok());
    // A save puts a new file in the old one's place, so owner, group and mode survive only if the
    // save sets them on the new file.
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), SwappedFile());
}

// A shared folder: the file and the folder belong to root and may be written by the
// group nobody; a member of that group cannot give the new file root as its owner.
TEST(StorePosix, ASaveThatWouldTakeTheFileFromItsOwnerIsRefused) {
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, test::NumberedFile());
    ASSERT_EQ(::chown(platform::NativePath(file).c_str(), 0, kNobody), 0);
    ASSERT_EQ(::chmod(platform::NativePath(file).c_str(), 0664), 0);
    ASSERT_EQ(::chown(folder.path().c_str(), 0, kNobody), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
    // The group nobody is passed along so that the child may write both the file (0664) and the
    // folder (0775). That leaves the owner as the reason for refusal, and OwnerNotKept is expected
    // instead of Denied.
    const int result = CheckInChild([] { return BecomeNobody({kNobody}); },
                                    [&] {
                                        const Status status = SwapAndSave(file);
                                        return status.kind() == ErrorKind::OwnerNotKept &&
                                               status.message().find(file) != std::u16string::npos;
                                    });
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become an unprivileged user here";
    }
    EXPECT_EQ(result, kAsExpected);
    EXPECT_EQ(StatOf(file).st_uid, 0u);
    EXPECT_EQ(ReadBytes(file), test::NumberedFile());
    // Unlike the save into a folder that cannot be written, this one gets as far as making the
    // lock file, which stays. The temporary file must be gone.
    EXPECT_EQ(EntryNames(folder.text()),
              (std::vector<std::u16string>{u"設定.txt", u"設定.txt.lock"}));
}

// A save killed while it writes (by the file-size limit's signal) leaves the old file
// whole and its temporary file beside it; the next start removes the temporary file.
TEST(StorePosix, TheTemporaryFileOfAKilledSaveIsRemovedAtTheNextStart) {
    const test::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, test::NumberedFile());
    const int result = CheckInChild(
        [] {
            // The limit is 100 bytes for any file the child writes. A record like "0","c1","p1"
            // with its CR LF takes 15 bytes, so the seventh of that size would cross it, in the
            // middle of the save.
            const rlimit limit{100, 100};
            // An ignored signal stays ignored in child processes, and the write would then fail
            // with EFBIG instead of ending the process. The default action makes sure the save is
            // killed.
            std::signal(SIGXFSZ, SIG_DFL);
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] { return SwapAndSave(file).ok(); });
    // -1 means that the child was ended by a signal. This is an ASSERT because the rest of the
    // test needs the files that a killed save leaves.
    ASSERT_EQ(result, -1) << "the save was not killed";
    EXPECT_EQ(ReadBytes(file), test::NumberedFile());
    ASSERT_EQ(EntryNames(folder.text()).size(), 4u)
        << "the file, the killed save's temporary, the panels' lock and lock file";
    Module1 table;
    ASSERT_TRUE(LoadSlotsAtStartup(table, file).ok());
    // Of the four entries two remain: the start removes the temporary file and the killed
    // process's lock, and keeps the lock file.
    EXPECT_EQ(EntryNames(folder.text()),
              (std::vector<std::u16string>{u"設定.txt", u"設定.txt.lock"}));
    // Slot 1 shows c1, its caption before the swap; c0 here would mean that the killed save had
    // reached the file.
    EXPECT_EQ(test::Shown(table, 1), u"c1");
}

}  // namespace
}  // namespace brennik
