// The checks around a save: the panels' lock, a file's identity, and a replacement that
// checks what it replaces or creates without replacing. On Linux and under Wine.
#include "platform/file_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <thread>

#include "platform/app_folder.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/native_path.h"
#include "support/spawned_program.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using platform::FileIdentity;
using platform::FileLock;
using platform::IdentityOf;
using test::EntryNames;
using test::ReadBytes;
using test::WriteBytes;

// Used where nobody is about to let go, so that an expected InUse comes back quickly. The test
// that waits for a release passes 30 seconds instead.
constexpr std::chrono::milliseconds kShortWait{100};

// Each test gets a folder of its own with a settings file in it, so locks of different tests
// cannot meet.
class SettingsLock : public ::testing::Test {
protected:
    SettingsLock() { WriteBytes(path_, "old"); }

    // Whether another panel could take the lock now.
    ErrorKind KindOfAnotherAcquire() const {
        // The Result is a temporary, so a lock taken by this probe is released again before the
        // function returns. A test can therefore probe repeatedly without blocking itself.
        return FileLock::Acquire(path_, kShortWait).status().kind();
    }

    // Declared before path_, whose initializer calls folder_.Child; members are initialized in
    // order of declaration.
    test::TempFolder folder_;
    std::u16string path_ = folder_.Child(u"設定.txt");
};

TEST_F(SettingsLock, KeepsOutAnotherPanelUntilItIsDestroyed) {
    {
        const Result<FileLock> first = FileLock::Acquire(path_, kShortWait);
        ASSERT_TRUE(first.ok());
        EXPECT_TRUE(first.value().held());
        // The second attempt comes from the same process and must still fail. A lock owned by the
        // process as a whole, such as a POSIX fcntl record lock, would be granted here.
        const Result<FileLock> second = FileLock::Acquire(path_, kShortWait);
        ASSERT_FALSE(second.ok());
        EXPECT_EQ(second.status().kind(), ErrorKind::InUse);
        EXPECT_NE(second.status().message().find(path_), std::u16string::npos);
    }
    // The inner scope has ended, so the destructor of the first lock has run, and the lock file
    // left on disk must not count as a held lock.
    EXPECT_EQ(KindOfAnotherAcquire(), ErrorKind::None);
    // The lock file stays (removing it would race with a panel that opens it); the
    // settings file is left as it was.
    EXPECT_EQ(EntryNames(folder_.text()),
              (std::vector<std::u16string>{u"設定.txt", u"設定.txt.lock"}));
    EXPECT_EQ(ReadBytes(path_), "old");
}

TEST_F(SettingsLock, AMovedLockStaysHeld) {
    Result<FileLock> first = FileLock::Acquire(path_, kShortWait);
    ASSERT_TRUE(first.ok());
    // The Result moved from is still alive during the probe below, so the probe shows that the
    // lock went along with the move.
    const FileLock moved(std::move(first).value());
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(KindOfAnotherAcquire(), ErrorKind::InUse);
}

TEST_F(SettingsLock, AFileNotThereYetCanBeLocked) {
    const std::u16string fresh = folder_.Child(u"新しい.txt");
    const Result<FileLock> lock = FileLock::Acquire(fresh, kShortWait);
    ASSERT_TRUE(lock.ok());
    EXPECT_TRUE(lock.value().held());
    // Locking must not create the settings file itself: a later save with createOnly would then
    // find a file and report AlreadyExists.
    EXPECT_FALSE(std::filesystem::exists(platform::NativePath(fresh)));
}

// A second process, brennik_lock_holder, holds the lock.
class LockHolder {
public:
    // The two processes signal through files: the child gets the path to lock, the path that shows
    // it holds the lock, and the path whose appearance tells it to let go. program_ is declared
    // last because its arguments use the other two members.
    explicit LockHolder(const test::TempFolder& folder)
        : holding_(folder.path() / "holding"),
          letGo_(folder.path() / "let-go"),
          program_("brennik_lock_holder", {folder.path() / u"設定.txt", holding_, letGo_}) {}

    // Polls up to 1000 times with 10 ms between, about ten seconds. It gives up at once if the
    // program did not start, so a broken child fails the test instead of hanging it.
    bool Holding() const {
        for (int waited = 0; waited < 1000 && program_.started(); ++waited) {
            if (std::filesystem::exists(holding_)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Returns the child's exit code after it has ended, so whatever follows sees the lock without
    // its holder.
    int LetGo() {
        test::WriteBytes(platform::TextFromNativePath(letGo_), "");
        return program_.Wait();
    }
    void Kill() {
        // The Wait after the kill matters: until the process has really ended, the system may
        // still count its lock as held and the next probe could fail.
        program_.Kill();
        program_.Wait();
    }

private:
    std::filesystem::path holding_;
    std::filesystem::path letGo_;
    test::SpawnedProgram program_;
};

TEST_F(SettingsLock, HeldByAnotherProcessTheWaitRunsOutWithInUse) {
    LockHolder holder(folder_);
    ASSERT_TRUE(holder.Holding());
    // The holder is told to let go only further down, so this wait of 300 ms is bound to run out.
    const Result<FileLock> lock = FileLock::Acquire(path_, std::chrono::milliseconds(300));
    ASSERT_FALSE(lock.ok());
    EXPECT_EQ(lock.status().kind(), ErrorKind::InUse);
    EXPECT_NE(lock.status().message().find(path_), std::u16string::npos);
    EXPECT_EQ(holder.LetGo(), 0);
    EXPECT_EQ(KindOfAnotherAcquire(), ErrorKind::None);
}

TEST_F(SettingsLock, AWaitOutlastsAnotherProcessLettingGo) {
    LockHolder holder(folder_);
    ASSERT_TRUE(holder.Holding());
    // Acquire blocks the test's own thread, so the release has to come from another. The delay of
    // 200 ms lets the wait begin while the lock is still held.
    std::thread letGo([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder.LetGo();
    });
    const Result<FileLock> lock = FileLock::Acquire(path_, std::chrono::seconds(30));
    // Joined before the result is checked: leaving the test with a joinable thread would end the
    // program through std::terminate, and the thread uses holder.
    letGo.join();
    EXPECT_TRUE(lock.ok());
}

TEST_F(SettingsLock, IsFreeOnceTheProcessHoldingItIsKilled) {
    LockHolder holder(folder_);
    ASSERT_TRUE(holder.Holding());
    // Shows that the child held the lock before the kill; without this the last check could pass
    // for a lock never taken.
    EXPECT_EQ(KindOfAnotherAcquire(), ErrorKind::InUse);
    holder.Kill();
    EXPECT_EQ(KindOfAnotherAcquire(), ErrorKind::None);
}

// Uses EXPECT because ASSERT needs a function returning void. On failure it records the error and
// returns a default identity, so the caller can go on.
FileIdentity IdentityNow(const std::u16string& path) {
    const Result<std::optional<FileIdentity>> identity = IdentityOf(path);
    EXPECT_TRUE(identity.ok());
    EXPECT_TRUE(identity.ok() && identity.value().has_value());
    return identity.ok() && identity.value() ? *identity.value() : FileIdentity{};
}

TEST(FileIdentity, OfAnOpenFileIsThatOfItsName) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "\"0\",\"a\",\"\"\r\n");
    const Result<platform::ReadableFile> file = platform::ReadableFile::Open(path);
    ASSERT_TRUE(file.ok());
    const Result<FileIdentity> opened = file.value().Identity();
    ASSERT_TRUE(opened.ok());
    // The identity got through the open file and the one got through the name must be equal, since
    // a save compares what was read with what the name refers to later.
    EXPECT_EQ(opened.value(), IdentityNow(path));
    // Three quoted fields of 3, 3 and 2 bytes, two commas and CR LF make 12.
    EXPECT_EQ(opened.value().size, 12u);
}

TEST(FileIdentity, OfANameWithoutAFileIsNothing) {
    const test::TempFolder folder;
    WriteBytes(folder.Child(u"file"), "x");
    // Three ways to be absent: no such name, no such folder, and a regular file where a folder is
    // needed. Linux reports the last with another error code, ENOTDIR instead of ENOENT, yet it
    // must count as nothing and not as a failure.
    for (const std::u16string& name :
         {folder.Child(u"無い.txt"),
          folder.Child(u"無い") + platform::PathSeparator() + u"設定.txt",
          folder.Child(u"file") + platform::PathSeparator() + u"設定.txt"}) {
        const Result<std::optional<FileIdentity>> identity = IdentityOf(name);
        // The message is UTF-16, which a narrow stream cannot print as text, so it goes through a
        // path.
        ASSERT_TRUE(identity.ok()) << platform::NativePath(identity.status().message()).string();
        EXPECT_FALSE(identity.value().has_value());
    }
}

// Something done to the file after a first look, and whether a second look tells.
struct Afterwards {
    const char* name;
    // Must leave a file at the path, because IdentityNow expects to find one afterwards.
    std::function<void(const test::TempFolder&, const std::u16string&)> act;
    bool changes;
};

void PrintTo(const Afterwards& row, std::ostream* out) {
    *out << row.name;
}

class IdentityAfterwards : public ::testing::TestWithParam<Afterwards> {};

TEST_P(IdentityAfterwards, ChangesWhenTheFileDoes) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "old bytes");
    const FileIdentity before = IdentityNow(path);
    GetParam().act(folder, path);
    EXPECT_EQ(IdentityNow(path) != before, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IdentityAfterwards,
    ::testing::Values(Afterwards{"read_again",
                                 [](const test::TempFolder&, const std::u16string& path) {
                                     // Reading must not count as a change, or a panel that merely
                                     // looks at the file would make another one's save fail.
                                     ReadBytes(path);
                                 },
                                 false},
                      Afterwards{"rewritten_in_place",
                                 [](const test::TempFolder&, const std::u16string& path) {
                                     // The size drops from 9 bytes to 3, so the change shows even
                                     // if both writes fall within one tick of the file clock.
                                     WriteBytes(path, "new");
                                 },
                                 true},
                      Afterwards{"renamed_over_with_the_same_bytes",
                                 [](const test::TempFolder& folder, const std::u16string& path) {
                                     const std::u16string other = folder.Child(u"other.txt");
                                     // Same bytes and same size as the first file, so size alone
                                     // cannot tell the two apart.
                                     WriteBytes(other, "old bytes");
                                     std::filesystem::rename(platform::NativePath(other),
                                                             platform::NativePath(path));
                                 },
                                 true}),
    [](const ::testing::TestParamInfo<Afterwards>& row) { return std::string(row.param.name); });

// A checked replacement: what happens to the file meanwhile, what the check asks, and
// the outcome.
struct Checked {
    const char* name;
    bool fileAtFirst;
    std::function<void(const std::u16string&)> meanwhile;
    // Read only when fileAtFirst is set; otherwise there is no identity to expect.
    bool expectFirstIdentity;
    bool createOnly;
    ErrorKind outcome;
    std::string bytesAfter;  // the file's bytes afterwards; "" when there is none
};

void PrintTo(const Checked& row, std::ostream* out) {
    *out << row.name;
}

class CheckedReplace : public ::testing::TestWithParam<Checked> {};

TEST_P(CheckedReplace, ReplacesOnlyWhatItExpects) {
    const Checked& row = GetParam();
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    platform::ReplaceCheck check;
    if (row.fileAtFirst) {
        WriteBytes(path, "read");
        // Taken before meanwhile runs, so that whatever it does falls between the look and the
        // replacement.
        check.expected = row.expectFirstIdentity ? std::optional(IdentityNow(path)) : std::nullopt;
    }
    check.createOnly = row.createOnly;
    row.meanwhile(path);
    const Status status = platform::ReplaceFileContents(path, "new", check);
    EXPECT_EQ(status.kind(), row.outcome);
    if (!status.ok()) {
        EXPECT_NE(status.message().find(path), std::u16string::npos);
    }
    // Compared after refusals too: a refused save must leave the other program's bytes, not the
    // new ones.
    EXPECT_EQ(ReadBytes(path), row.bytesAfter);
    // The folder listing also proves that no temporary file is left, whether the save succeeded or
    // was refused.
    const std::vector<std::u16string> entries = EntryNames(folder.text());
    EXPECT_EQ(entries, row.bytesAfter.empty() ? std::vector<std::u16string>{}
                                              : std::vector<std::u16string>{u"設定.txt"});
}

void Nothing(const std::u16string&) {}
// Serves both as a change to an existing file and as the creation of a missing one. Its 17 bytes
// differ in size from the 4 of "read".
void Rewrite(const std::u16string& path) {
    WriteBytes(path, "another program's");
}
void Remove(const std::u16string& path) {
    std::filesystem::remove(platform::NativePath(path));
}

// A file removed since it was read gives Changed and stays removed, so a save does not undo a
// deletion. With createOnly an existing file gives AlreadyExists instead. With neither check set,
// even a rewritten file is replaced.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckedReplace,
    ::testing::Values(
        Checked{"the_file_as_read_is_replaced", true, Nothing, true, false, ErrorKind::None, "new"},
        Checked{"a_file_rewritten_since_is_kept", true, Rewrite, true, false, ErrorKind::Changed,
                "another program's"},
        Checked{"a_file_removed_since_is_not_made_anew", true, Remove, true, false,
                ErrorKind::Changed, ""},
        Checked{"a_missing_file_is_created", false, Nothing, false, true, ErrorKind::None, "new"},
        Checked{"a_file_that_appeared_is_kept", false, Rewrite, false, true,
                ErrorKind::AlreadyExists, "another program's"},
        Checked{"without_checks_anything_is_replaced", true, Rewrite, false, false, ErrorKind::None,
                "new"}),
    [](const ::testing::TestParamInfo<Checked>& row) { return std::string(row.param.name); });

// What reaches the old file while the new one is put in its place (an editor that opened
// it before and writes after the last check), and whether the old file is put back for
// the save to merge and write again, or the new file stays.
struct LateEditRow {
    const char* name;
    // Gets the path under which the old file can be reached during the replacement, not the
    // settings path.
    std::function<void(const std::u16string& old)> editor;
    ErrorKind outcome;
    std::string bytesAfter;
};

void PrintTo(const LateEditRow& row, std::ostream* out) {
    *out << row.name;
}

class OldFileAfterTheReplace : public ::testing::TestWithParam<LateEditRow> {};

TEST_P(OldFileAfterTheReplace, IsPutBackWhenAnEditorReachedIt) {
    const LateEditRow& row = GetParam();
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, "read");
    const Result<std::optional<platform::FileIdentity>> identity = platform::IdentityOf(path);
    ASSERT_TRUE(identity.ok() && identity.value());
    platform::ReplaceCheck check;
    check.expected = *identity.value();
    std::u16string kept;
    // Called by ReplaceFileContents with the old file's path. Returning false means that the old
    // bytes are no longer those read, so the old file goes back under its name and the save
    // reports Changed. The captures are by reference, which is fine as the call ends before they
    // do.
    check.oldAsRead = [&](const std::u16string& old) {
        kept = old;
        row.editor(old);
        return ReadBytes(old) == "read";
    };
    EXPECT_EQ(platform::ReplaceFileContents(path, "new", check).kind(), row.outcome);
    // The old file is handed over under a different name, which shows it was set aside and not yet
    // deleted.
    EXPECT_NE(kept, path);
    EXPECT_EQ(ReadBytes(path), row.bytesAfter);
    // Neither the old file's other name nor a temporary may remain, whichever of the two files
    // won.
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// The file cut to nothing is an edit like any other and must be put back empty. The entry list
// tells that from a missing file, as empty bytes alone would not.
INSTANTIATE_TEST_SUITE_P(
    Table, OldFileAfterTheReplace,
    ::testing::Values(LateEditRow{"nothing_reached_it", [](const std::u16string&) {},
                                  ErrorKind::None, "new"},
                      LateEditRow{"an_editor_wrote_it_in_place",
                                  [](const std::u16string& old) { WriteBytes(old, "edited"); },
                                  ErrorKind::Changed, "edited"},
                      LateEditRow{"an_editor_cut_it_short",
                                  [](const std::u16string& old) { WriteBytes(old, ""); },
                                  ErrorKind::Changed, ""}),
    [](const ::testing::TestParamInfo<LateEditRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik
