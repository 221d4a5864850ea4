// Which folders are the system's on Linux: the trees of installed programs and the prefix
// the program was built for, resolved through links and "..", never a folder that only
// begins with such a name, a user's folder or a temporary one.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/linux/system_trees.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

struct SystemFolderCase {
    const char* name;
    std::string folder;
    bool system;
};

void PrintTo(const SystemFolderCase& row, std::ostream* out) {
    *out << row.name;
}

class SystemFolder : public ::testing::TestWithParam<SystemFolderCase> {};

TEST_P(SystemFolder, IsATreeOfInstalledProgramsOrTheBuildPrefix) {
    const SystemFolderCase& row = GetParam();
    EXPECT_EQ(platform::IsSystemFolder(platform::TextFromNativePath(row.folder)), row.system);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SystemFolder,
    ::testing::Values(SystemFolderCase{"UsrBin", "/usr/bin", true},
                      SystemFolderCase{"Usr", "/usr", true},
                      SystemFolderCase{"UsrLocalBin", "/usr/local/bin", true},
                      SystemFolderCase{"MissingBelowUsr", "/usr/lib/brennik-none/bin", true},
                      SystemFolderCase{"Bin", "/bin", true},
                      SystemFolderCase{"Opt", "/opt/brennik", true},
                      SystemFolderCase{"TrailingSeparator", "/usr/bin/", true},
                      SystemFolderCase{"BuildPrefix", BRENNIK_TEST_INSTALL_PREFIX "/bin", true},
                      SystemFolderCase{"OnlyBeginsSo", "/usrx/bin", false},
                      SystemFolderCase{"UpAndOut", "/usr/../home/brennik", false},
                      SystemFolderCase{"Root", "/", false},
                      SystemFolderCase{"Home", "/home/brennik/パネル", false},
                      SystemFolderCase{"Temporary", "/tmp/brennik", false}),
    [](const auto& row) { return std::string(row.param.name); });

struct PrefixCase {
    const char* name;
    const char* folder;
    const char* prefix;  // the prefix the program was built for; empty: none
    bool system;
};

void PrintTo(const PrefixCase& row, std::ostream* out) {
    *out << row.name;
}

class BuildPrefix : public ::testing::TestWithParam<PrefixCase> {};

// The build's own prefix is /usr/local by default, inside /usr anyway: a prefix of its own
// shows that the program's prefix counts as the system's, and only that tree.
TEST_P(BuildPrefix, CountsAsTheSystemsOnlyBelowIt) {
    const PrefixCase& row = GetParam();
    EXPECT_EQ(platform::InSystemTrees(row.folder, row.prefix), row.system);
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, BuildPrefix,
    ::testing::Values(
        PrefixCase{"BelowThePrefix", "/srv/brennik-prefix/bin", "/srv/brennik-prefix", true},
        PrefixCase{"ThePrefixItself", "/srv/brennik-prefix", "/srv/brennik-prefix", true},
        PrefixCase{"OnlyBeginsSo", "/srv/brennik-prefixx/bin", "/srv/brennik-prefix", false},
        PrefixCase{"BesideThePrefix", "/srv/other", "/srv/brennik-prefix", false},
        PrefixCase{"NoPrefix", "/srv/brennik-prefix/bin", "", false},
        PrefixCase{"UsrWhateverThePrefix", "/usr/bin", "/srv/brennik-prefix", true}),
    [](const auto& row) { return std::string(row.param.name); });

// A link from a user's folder into the system's leads there, and a link out of it does not.
TEST(SystemFolderLinks, AreFollowed) {
    const test::TempFolder root;
    EXPECT_FALSE(platform::IsSystemFolder(root.text()));
    std::filesystem::create_directory_symlink("/usr/bin", root.path() / "bin");
    EXPECT_TRUE(platform::IsSystemFolder(root.Child(u"bin")));
}

}  // namespace
}  // namespace brennik
