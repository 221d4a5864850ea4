// A settings file the user may not read, and a folder the user may not write: run in a
// child process as an unprivileged user (root reads and writes everything).
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "native_path.h"
#include "slots.h"
#include "store_fakes.h"
#include "temp_folder.h"

namespace brennik {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

constexpr int kAsExpected = 0;
constexpr int kNotAsExpected = 10;
constexpr int kCannotPrepare = 12;

// Runs check in a child that cannot write folder (nor read what only its owner may
// read); returns the child's exit code.
int RunUnprivileged(const std::filesystem::path& folder, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        bool dropped = false;
        if (::geteuid() == 0) {
            constexpr gid_t kNobody = 65534;
            dropped =
                ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        } else {
            dropped = ::chmod(folder.c_str(), 0555) == 0;
        }
        if (!dropped) {
            ::_exit(kCannotPrepare);
        }
        ::_exit(check() ? kAsExpected : kNotAsExpected);
    }
    int result = 0;
    ::waitpid(child, &result, 0);
    ::chmod(folder.c_str(), 0755);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

TEST(StorePosix, AnUnreadableFileIsReportedWithTheReasonAndTheButtonsKeepTheirCaptions) {
    const testing::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, testing::NumberedFile());
    ::chmod(NativePath(file).c_str(), 0);
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the owner of a file can always give itself the right to read it";
    }
    const int result = RunUnprivileged(folder.path(), [&] {
        Module1 table;
        testing::FakeButtons buttons(u"shown");
        const Status status = LoadSlots(table, buttons, SettingsPathIn(folder.text()));
        return !status.ok() && status.message().find(file) != std::u16string::npos &&
               status.message().find(u"アクセスが拒否されました。") != std::u16string::npos &&
               buttons.captions == testing::FakeButtons(u"shown").captions;
    });
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become an unprivileged user here";
    }
    EXPECT_EQ(result, kAsExpected);
}

TEST(StorePosix, ASaveIntoAnUnwritableFolderIsReportedAndTheFileKeepsItsBytes) {
    const testing::TempFolder folder;
    const std::u16string file = SettingsPathIn(folder.text());
    WriteBytes(file, testing::NumberedFile());
    ::chmod(NativePath(file).c_str(), 0644);
    const int result = RunUnprivileged(folder.path(), [&] {
        Module1 table;
        testing::FakeButtons buttons;
        if (!LoadSlots(table, buttons, SettingsPathIn(folder.text())).ok()) {
            return false;
        }
        std::swap(buttons.captions[0], buttons.captions[1]);
        const Status status = SaveSlots(table, buttons);
        return !status.ok() && status.message().find(file) != std::u16string::npos;
    });
    if (result == kCannotPrepare) {
        GTEST_SKIP() << "cannot become an unprivileged user here";
    }
    EXPECT_EQ(result, kAsExpected);
    EXPECT_EQ(ReadBytes(file), testing::NumberedFile());
}

}  // namespace
}  // namespace brennik
