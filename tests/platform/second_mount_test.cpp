// Reading a file through a second mount of a share after a save through the first, as a
// panel on another computer does. FUSE mounts (sshfs) cache a file's size for many seconds:
// a read must still see the whole new file, and a look at its identity the new one.
// The same for the lock file of a save, made and removed through the first mount, looked at
// through the second. BRENNIK_PLATFORM_SECOND_MOUNT=FROM=TO names the second mount (tests/netfs
// sets it); without it the cases are skipped.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/file_check.h"
#include "platform/file_read.h"
#include "platform/lock_file_io.h"
#include "platform/native_path.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;

// The same file through the second mount; nothing when none is named or the file is not
// in the first.
std::optional<fs::path> ThroughSecondMount(const fs::path& file) {
    const char* set = std::getenv("BRENNIK_PLATFORM_SECOND_MOUNT");
    const std::string pair = set ? set : "";
    const std::size_t equals = pair.find('=');
    const std::string text = file.string();
    if (equals == std::string::npos || !text.starts_with(pair.substr(0, equals))) {
        return std::nullopt;
    }
    return fs::path(pair.substr(equals + 1) + text.substr(equals));
}

// Everything a ReadableFile gives of the file at path, to its end.
std::string ReadWhole(const fs::path& path) {
    Result<platform::ReadableFile> opened = platform::ReadableFile::Open(path.u16string());
    if (!opened) {
        return "<not opened>";
    }
    platform::ReadableFile file = std::move(opened).value();
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (;;) {
        const Result<std::size_t> read = file.Read(buffer.data(), buffer.size());
        if (!read || read.value() == 0) {
            return bytes;
        }
        bytes.append(buffer.data(), read.value());
    }
}

struct SaveCase {
    const char* name;
    std::size_t before;  // bytes the file holds when the second mount first reads it
    std::size_t after;   // bytes the save through the first mount leaves
    bool renamed;        // the save renames a new file over it, else rewrites it in place
};

std::ostream& operator<<(std::ostream& out, const SaveCase& row) {
    return out << row.name;
}

class SecondMount : public ::testing::TestWithParam<SaveCase> {};

void Save(const fs::path& file, const std::string& bytes, bool renamed) {
    if (!renamed) {
        WriteBytes(file.u16string(), bytes);
        return;
    }
    const fs::path fresh = file.string() + ".new";
    WriteBytes(fresh.u16string(), bytes);
    fs::rename(fresh, file);
}

TEST_P(SecondMount, SeesTheWholeSaveAtOnce) {
    const SaveCase& row = GetParam();
    test::TempFolder folder;
    const fs::path file = fs::path(folder.path()) / u"設定.txt";
    const std::optional<fs::path> second = ThroughSecondMount(file);
    if (!second) {
        GTEST_SKIP() << "no second mount (BRENNIK_PLATFORM_SECOND_MOUNT=FROM=TO)";
    }
    const std::string before(row.before, 'a');
    Save(file, before, false);
    ASSERT_EQ(ReadWhole(*second), before);
    Save(file, std::string(row.after, 'b'), row.renamed);

    // The identity by the name as well (the size: sshfs's times are whole seconds).
    const auto now = platform::IdentityOf(second->u16string());
    ASSERT_TRUE(now && now.value());
    EXPECT_EQ(now.value()->size, row.after);
    const std::string read = ReadWhole(*second);
    EXPECT_EQ(read.size(), row.after);
    EXPECT_EQ(read.find_first_not_of('b'), std::string::npos) << "bytes of before: " << read;
}

const SaveCase kSaves[] = {
    {"GrownInPlace", 1000, 1333, false},    {"ShrunkInPlace", 1333, 1000, false},
    {"SameSizeInPlace", 1200, 1200, false}, {"GrownByRename", 1000, 1333, true},
    {"ShrunkByRename", 1333, 1000, true},   {"FilledInPlace", 0, 1000, false},
    {"FilledByRename", 0, 1000, true},      {"SameSizeByRename", 1200, 1200, true},
};
INSTANTIATE_TEST_SUITE_P(Table, SecondMount, ::testing::ValuesIn(kSaves),
                         [](const auto& row) { return std::string(row.param.name); });

struct LockFileCase {
    const char* name;
    std::size_t before;  // bytes of the lock file the second mount looks at first
    std::size_t after;   // bytes of the one made next through the first mount
};

std::ostream& operator<<(std::ostream& out, const LockFileCase& row) {
    return out << row.name;
}

class SecondMountLockFile : public ::testing::TestWithParam<LockFileCase> {};

// Each panel's lock file has a text of its own; one that is seen cut short is taken for
// another panel's, so that its owner neither confirms nor removes it.
TEST_P(SecondMountLockFile, SeesTheWholeTextOfTheNextOne) {
    const LockFileCase& row = GetParam();
    test::TempFolder folder;
    const fs::path lock = fs::path(folder.path()) / u"設定.txt.saving";
    const std::optional<fs::path> second = ThroughSecondMount(lock);
    if (!second) {
        GTEST_SKIP() << "no second mount (BRENNIK_PLATFORM_SECOND_MOUNT=FROM=TO)";
    }
    const std::string before(row.before, 'a');
    ASSERT_TRUE(platform::CreateLockFile(lock.u16string(), before));
    const std::optional<platform::LockFileSeen> first = platform::SeeLockFile(second->u16string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, before);
    platform::RemoveLockFile(lock.u16string());

    const std::string after(row.after, 'b');
    ASSERT_TRUE(platform::CreateLockFile(lock.u16string(), after));
    const std::optional<platform::LockFileSeen> next = platform::SeeLockFile(second->u16string());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, after);
}

const LockFileCase kLockFiles[] = {
    {"Longer", 90, 96},
    {"Shorter", 96, 90},
    {"AfterAnEmptyOne", 0, 96},
};
INSTANTIATE_TEST_SUITE_P(Table, SecondMountLockFile, ::testing::ValuesIn(kLockFiles),
                         [](const auto& row) { return std::string(row.param.name); });

// Two computers making the lock file at one instant: the server lets one make it, and the
// other is told that it is there (sshfs answers the loser with EPERM, taken before for a
// folder out of reach, so that that panel saved without a lock file). Not in the Samba
// runs: smbnetfs lets both make it at times (lock_file.cpp looks twice for that).
TEST(SecondMountRace, OfTwoLockFilesMadeAtOnceOneIsMadeAndTheOtherFindsItThere) {
    test::TempFolder folder;
    const fs::path place = fs::path(folder.path());
    const std::optional<fs::path> second = ThroughSecondMount(place / u"設定.txt");
    if (!second) {
        GTEST_SKIP() << "no second mount (BRENNIK_PLATFORM_SECOND_MOUNT=FROM=TO)";
    }
    for (int round = 0; round < 20; ++round) {
        const std::u16string name =
            u"設定" + platform::TextFromNativePath(std::to_string(round)) + u".txt.saving";
        const std::u16string names[] = {(place / name).u16string(),
                                        (second->parent_path() / name).u16string()};
        std::atomic<int> ready = 0;
        platform::Status made[2] = {platform::Status::Ok(), platform::Status::Ok()};
        auto make = [&](int side) {
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            made[side] = platform::CreateLockFile(names[side], "panel " + std::to_string(side));
        };
        std::thread other(make, 1);
        make(0);
        other.join();
        EXPECT_NE(static_cast<bool>(made[0]), static_cast<bool>(made[1])) << "round " << round;
        for (const platform::Status& one : made) {
            if (!one) {
                EXPECT_EQ(one.kind(), ErrorKind::AlreadyExists)
                    << "round " << round << ": " << platform::NativePath(one.message()).string();
            }
        }
    }
}

}  // namespace
}  // namespace brennik
