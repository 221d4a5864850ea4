// The lock file that keeps computers apart: its rules (when one stands for a save in
// progress, when it is stale and broken, when it is no panel's), as a table of what a
// panel finds beside the settings file; and processes taking it at the same instant. On
// Linux and under Wine.
#include "platform/lock_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_check.h"
#include "platform/lock_file_io.h"
#include "platform/native_path.h"
#include "platform/temporary_name.h"
#include "support/spawned_program.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

namespace fs = std::filesystem;
using platform::FileLock;
using platform::LockFileShape;
using platform::LockVerdict;

constexpr unsigned long kEndedProcess = 999999999;  // beyond any system's process numbers
// A fixed time in milliseconds, handed to the judge as the present, so that the ages in the table
// are exact and do not depend on when the test runs.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kSecond = 1000;

// Takes the place of asking the system about a process: kEndedProcess has ended and every other
// number, such as the table's 42, counts as running.
bool EndedProcess(unsigned long process) {
    return process == kEndedProcess;
}

std::string TextOf(const std::string& computer, unsigned long process, std::int64_t madeAt) {
    return platform::LockFileText({computer, process, madeAt, 7});
}

// A lock file as a panel finds it, with the verdict expected. Times are milliseconds on the same
// scale as kNow.
struct RuleRow {
    const char* name;
    LockFileShape shape;
    std::string text;
    std::int64_t modifiedAt;
    LockVerdict verdict;
    // How long the panel has already been seeing the file in this state; zero means it has only
    // just met it.
    std::chrono::milliseconds watched = std::chrono::milliseconds::zero();
};

void PrintTo(const RuleRow& row, std::ostream* out) {
    *out << row.name;
}

class LockFileRules : public ::testing::TestWithParam<RuleRow> {};

TEST_P(LockFileRules, TellWhetherASaveIsInProgress) {
    const RuleRow& row = GetParam();
    const platform::LockFileSeen seen{row.shape, row.text, row.modifiedAt};
    EXPECT_EQ(platform::JudgeLockFile(seen, "here", kNow, row.watched, EndedProcess), row.verdict);
}

// Readable files are judged by the time in their text: all of them have modifiedAt at kNow, yet
// one made 11 seconds ago on another computer is stale. The process number counts only for this
// computer, so the ended process from "there" is still held after 3 seconds. A file made in the
// future is held too. Unreadable text has no time of its own, so it needs both an old modification
// time and a second of watching to be stale. Whatever is not a regular file is foreign.
INSTANTIATE_TEST_SUITE_P(
    Table, LockFileRules,
    ::testing::Values(
        RuleRow{"fresh_of_a_running_process_here", LockFileShape::Regular, TextOf("here", 42, kNow),
                kNow, LockVerdict::Held},
        RuleRow{"of_an_ended_process_here", LockFileShape::Regular,
                TextOf("here", kEndedProcess, kNow), kNow, LockVerdict::Stale},
        RuleRow{"of_a_running_process_here_a_minute_old_its_number_reused", LockFileShape::Regular,
                TextOf("here", 42, kNow - 61 * kSecond), kNow, LockVerdict::Stale},
        RuleRow{"fresh_from_another_computer", LockFileShape::Regular,
                TextOf("there", kEndedProcess, kNow - 3 * kSecond), kNow, LockVerdict::Held},
        RuleRow{"from_another_computer_older_than_ten_seconds", LockFileShape::Regular,
                TextOf("there", 42, kNow - 11 * kSecond), kNow, LockVerdict::Stale},
        RuleRow{"from_another_computer_whose_clock_runs_ahead", LockFileShape::Regular,
                TextOf("there", 42, kNow + 60 * kSecond), kNow, LockVerdict::Held},
        RuleRow{"unreadable_being_written", LockFileShape::Regular, "", kNow - kSecond,
                LockVerdict::Held},
        RuleRow{"unreadable_ten_seconds_untouched_but_just_seen", LockFileShape::Regular,
                "garbage\n", kNow - 11 * kSecond, LockVerdict::Held},
        RuleRow{"unreadable_ten_seconds_untouched_and_seen_so_for_a_second", LockFileShape::Regular,
                "garbage\n", kNow - 11 * kSecond, LockVerdict::Stale, std::chrono::seconds(1)},
        RuleRow{"a_dangling_link", LockFileShape::DanglingLink, "", 0, LockVerdict::Foreign},
        RuleRow{"a_link_to_a_file", LockFileShape::Link, "", 0, LockVerdict::Foreign},
        RuleRow{"a_folder", LockFileShape::NotAFile, "", 0, LockVerdict::Foreign}),
    [](const ::testing::TestParamInfo<RuleRow>& row) { return std::string(row.param.name); });

TEST(LockFileText, NamesItsOwnerAndReadsBack) {
    const platform::LockOwner owner{"pc-1", 1234, kNow, 99};
    const std::string text = platform::LockFileText(owner);
    EXPECT_NE(text.find("pc-1"), std::string::npos);
    EXPECT_NE(text.find("1234"), std::string::npos);
    EXPECT_EQ(platform::OwnerOfLockFile(text), owner);
    // Half a text must not yield an owner, since a panel may read the file while another is still
    // writing it.
    EXPECT_EQ(platform::OwnerOfLockFile(text.substr(0, text.size() / 2)), std::nullopt);
    EXPECT_EQ(platform::OwnerOfLockFile("computer: pc\nprocess: 1\n"), std::nullopt);
}

// The wall clock in milliseconds. Acquire is given no time from outside, so the files put on disk
// must carry real times.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What lies beside the settings file before a panel takes the lock, and what the panel
// then meets: the lock (the old lock file broken) or a refusal of that kind.
struct OnDiskRow {
    const char* name;
    std::function<bool(const fs::path& lockFile)> put;  // false: cannot be made here
    ErrorKind outcome;
    // The time given to Acquire. It is short because most rows are settled at once or are meant to
    // end in a refusal.
    std::chrono::milliseconds wait{100};
};

void PrintTo(const OnDiskRow& row, std::ostream* out) {
    *out << row.name;
}

// Returns true so that a row's put can hand the result straight on.
bool PutText(const fs::path& file, const std::string& text) {
    test::WriteBytes(platform::TextFromNativePath(file), text);
    return true;
}

// Reports failure instead of throwing, so that a system that does not let the test make links
// skips the row.
bool PutLink(const fs::path& file, const fs::path& target) {
    std::error_code error;
    fs::create_symlink(target, file, error);
    return !error;
}

class LockFileOnDisk : public ::testing::TestWithParam<OnDiskRow> {
protected:
    // The order of these members matters: each is initialised from the one before it.
    test::TempFolder folder_;
    std::u16string path_ = folder_.Child(u"設定.txt");
    fs::path lockFile_ = platform::NativePath(path_ + u".saving");
};

TEST_P(LockFileOnDisk, IsTakenOverWhenStaleAndToldOtherwise) {
    const OnDiskRow& row = GetParam();
    test::WriteBytes(path_, "old");
    if (!row.put(lockFile_)) {
        GTEST_SKIP() << "cannot make it on this system";
    }
    {
        // The result lives in this inner block, so whatever it holds is released before the
        // settings file is read below.
        const Result<FileLock> lock = FileLock::Acquire(path_, row.wait);
        EXPECT_EQ(lock.status().kind(), row.outcome);
        if (lock) {
            // Has to be read while the lock is held, because the lock file is removed together
            // with it.
            const std::string text = test::ReadBytes(platform::TextFromNativePath(lockFile_));
            const std::optional<platform::LockOwner> owner = platform::OwnerOfLockFile(text);
            ASSERT_TRUE(owner.has_value()) << text;
            EXPECT_EQ(owner->computer, platform::ThisComputer());
            EXPECT_TRUE(lock.value().Confirm().ok());
            // Leaves the test for rows that get the lock; everything below is about refusals.
            return;
        }
        const std::u16string message = lock.status().message();
        EXPECT_NE(message.find(path_), std::u16string::npos);
        // A refusal is explained in words, so the message must not fall back on a system error
        // number.
        EXPECT_EQ(message.find(u"エラー番号"), std::u16string::npos);
        // A lock in use passes by itself, so the user is told to try again after a while.
        // Something that is no panel's lock file never goes away alone, so the message names it
        // and speaks of deleting it.
        if (row.outcome == ErrorKind::InUse) {
            EXPECT_NE(message.find(u"しばらくしてから"), std::u16string::npos);
        } else {
            EXPECT_NE(message.find(platform::TextFromNativePath(lockFile_)), std::u16string::npos);
            EXPECT_NE(message.find(u"削除"), std::u16string::npos);
        }
    }
    // A refused lock must leave the settings file as it was.
    EXPECT_EQ(test::ReadBytes(path_), "old");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockFileOnDisk,
    ::testing::Values(
        OnDiskRow{"none", [](const fs::path&) { return true; }, ErrorKind::None},
        OnDiskRow{"a_running_process_here",
                  [](const fs::path& file) {
                      // The time is taken when the row is put on disk, not when the table is
                      // built, so the file is fresh however long the tests before it took. The
                      // owner is this test's own process, which is certainly running.
                      return PutText(
                          file, TextOf(platform::ThisComputer(), platform::ThisProcess(), NowMs()));
                  },
                  ErrorKind::InUse},
        OnDiskRow{"an_ended_process_here",
                  [](const fs::path& file) {
                      return PutText(file,
                                     TextOf(platform::ThisComputer(), kEndedProcess, NowMs()));
                  },
                  ErrorKind::None},
        OnDiskRow{"fresh_from_another_computer",
                  [](const fs::path& file) {
                      // Two seconds old is within the ten seconds allowed to another computer; the
                      // 11 seconds of the next row are beyond them.
                      return PutText(file, TextOf("another-pc", 42, NowMs() - 2000));
                  },
                  ErrorKind::InUse},
        OnDiskRow{"old_from_another_computer",
                  [](const fs::path& file) {
                      return PutText(file, TextOf("another-pc", 42, NowMs() - 11000));
                  },
                  ErrorKind::None},
        OnDiskRow{"unreadable_and_fresh", [](const fs::path& file) { return PutText(file, "?"); },
                  ErrorKind::InUse},
        OnDiskRow{"unreadable_and_old",
                  [](const fs::path& file) {
                      PutText(file, "?");
                      // Set back an hour, far past the ten seconds after which an unreadable file
                      // may be stale. The time is then read back, and the row is skipped where the
                      // file system did not take it. The wait of 1500 ms leaves room for the
                      // second of watching that such a file needs; the usual 100 ms would not.
                      const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
                      fs::last_write_time(file, old);
                      return fs::last_write_time(file) < old + std::chrono::minutes(1);
                  },
                  ErrorKind::None, std::chrono::milliseconds(1500)},
        OnDiskRow{"a_dangling_link",
                  [](const fs::path& file) { return PutLink(file, file.parent_path() / "none"); },
                  ErrorKind::DanglingLink},
        OnDiskRow{"a_folder", [](const fs::path& file) { return fs::create_directory(file); },
                  ErrorKind::NotAFile}),
    [](const ::testing::TestParamInfo<OnDiskRow>& row) { return std::string(row.param.name); });

TEST(LockFileHold, IsRemovedWithTheLockAndGoneMeansNotConfirmed) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    const std::u16string lockFile = path + u".saving";
    {
        const Result<FileLock> lock = FileLock::Acquire(path, std::chrono::milliseconds(100));
        ASSERT_TRUE(lock.ok());
        EXPECT_TRUE(fs::exists(platform::NativePath(lockFile)));
        // Another computer broke it and made its own.
        test::WriteBytes(lockFile, TextOf("another-pc", 42, NowMs()));
        // Confirm has to look at the file again: the lock was properly taken, but the text now
        // names another owner.
        const Status confirmed = lock.value().Confirm();
        EXPECT_EQ(confirmed.kind(), ErrorKind::InUse);
        EXPECT_NE(confirmed.message().find(path), std::u16string::npos);
    }
    // Not this panel's any more: left to its owner.
    EXPECT_NE(test::ReadBytes(lockFile).find("another-pc"), std::string::npos);
    // Releasing the lock must not delete a file that has become another computer's, or that
    // computer would lose its protection in the middle of a save.
    EXPECT_TRUE(fs::exists(platform::NativePath(lockFile)));
    // Cleared by hand, since a file this fresh from another computer would make the next Acquire
    // refuse.
    fs::remove(platform::NativePath(lockFile));
    { ASSERT_TRUE(FileLock::Acquire(path, std::chrono::milliseconds(100)).ok()); }
    // The lock taken just above was a temporary, released at the end of its statement. Its .saving
    // file is gone and only the .lock file stays behind. The settings file itself was never made,
    // so Acquire does not need it to exist.
    EXPECT_EQ(test::EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt.lock"});
}

// Processes that take the lock file alone at the same instant, as panels on two computers
// whose system locks do not reach each other: each adds one to a counter under it.
TEST(LockFileHold, KeepsProcessesTakingItAtOnceApart) {
    constexpr int kProcesses = 4;
    constexpr int kRounds = 60;
    const test::TempFolder folder;
    const fs::path counter = folder.path() / "counter";
    test::WriteBytes(platform::TextFromNativePath(counter), "0");
    std::vector<test::SpawnedProgram> programs;
    // All processes are started before the first is waited for; otherwise they would run one after
    // the other and never compete.
    for (int p = 0; p < kProcesses; ++p) {
        programs.emplace_back("brennik_lock_holder",
                              std::vector<fs::path>{"count", folder.path() / u"設定.txt", counter,
                                                    std::to_string(kRounds)});
    }
    for (test::SpawnedProgram& program : programs) {
        EXPECT_EQ(program.Wait(), 0);
    }
    // 4 processes with 60 rounds each must give 240. If two held the lock at once, both could read
    // the same number and write the same successor, and the sum would come out lower.
    EXPECT_EQ(test::ReadBytes(platform::TextFromNativePath(counter)),
              std::to_string(kProcesses * kRounds));
    // No .saving file is left over, and no .lock file either, which shows that the processes were
    // kept apart by the lock file alone.
    EXPECT_EQ(test::EntryNames(folder.text()), std::vector<std::u16string>{u"counter"});
}

}  // namespace
}  // namespace brennik
