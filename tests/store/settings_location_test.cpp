// The settings-location rule with the folders given, on every system; the Linux and Windows
// tests run a program copied into folders of their own for the rest, and show each system's
// folders as the look for system folders sees them.
#include "store/settings_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/app_folder.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "store/slots.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using test::TempFolder;

// Calls LocateSettingsFile in the test's own process with made-up folders, and compares the path
// it returns. Together the cases fix an order: a named file comes first, then the installer's
// mark, then a file already beside the program, and last whether that folder is a system one or
// cannot be written. Whatever points away from the program's folder needs a user folder to point
// to; without one the file stays beside the program. The last tests cover the platform calls that
// create folders and name the user's settings folder.
TEST(LocateSettingsFile, AFolderThatCannotBeWrittenSendsTheFileToTheUserFolder) {
    const TempFolder root;
    const std::u16string missing = root.Child(u"no such folder");
    EXPECT_FALSE(platform::FolderIsWritable(missing));
    EXPECT_EQ(LocateSettingsFile(std::nullopt, {missing, root.Child(u"user")}),
              SettingsPathIn(root.Child(u"user")));
}

// An empty string stands for "no user folder". The answer is then the program's folder even though
// it does not exist here, so a returned path is no promise that the file can be written.
TEST(LocateSettingsFile, WithoutAUserFolderTheFileStaysBesideTheProgram) {
    const TempFolder root;
    const std::u16string missing = root.Child(u"no such folder");
    EXPECT_EQ(LocateSettingsFile(std::nullopt, {missing, u""}), SettingsPathIn(missing));
}

TEST(LocateSettingsFile, AWritableFolderKeepsTheFileBesideTheProgramAndIsLeftAsItWas) {
    const TempFolder root;
    EXPECT_TRUE(platform::FolderIsWritable(root.text()));
    EXPECT_EQ(LocateSettingsFile(std::nullopt, {root.text(), root.Child(u"user")}),
              SettingsPathIn(root.text()));
    // The folder started out empty and both looks at it have run by now, so a trial file left by
    // either would show up here.
    EXPECT_TRUE(test::EntryNames(root.text()).empty()) << "looking created something";
}

// The named file does not exist and is still returned unchanged. A relative name is resolved
// against the current folder, which is why the second expectation is computed with absolute() and
// not from the temporary folder.
TEST(LocateSettingsFile, ANamedFileIsUsedAsItStandsAndMadeAbsolute) {
    const TempFolder root;
    const std::u16string named = root.Child(u"パネル 2.txt");
    EXPECT_EQ(LocateSettingsFile(named, {root.text(), root.Child(u"user")}), named);
    EXPECT_EQ(LocateSettingsFile(std::u16string(u"mine.txt")),
              platform::TextFromNativePath(std::filesystem::absolute("mine.txt")));
}

enum class Found { Beside, User, Named };

// systemFolder is only a flag passed to the call; the folder itself stays an ordinary temporary
// one, so no row needs a real system folder or special rights.
struct PlaceCase {
    const char* name;
    bool systemFolder;  // the program's folder is one of the system's
    bool fileBeside;    // "設定.txt" is there already
    bool mark;          // the installer's mark is beside the program
    bool userFolder;    // the system names a user's settings folder
    bool named;         // --settings names a file
    Found expected;
};

void PrintTo(const PlaceCase& row, std::ostream* out) {
    *out << row.name;
}

class SettingsPlaces : public ::testing::TestWithParam<PlaceCase> {};

// The program's folder is a writable temporary one throughout: only the system-folder look
// and the mark keep a new file from it.
TEST_P(SettingsPlaces, AnInstalledProgramNeverGetsANewFileBesideItself) {
    const PlaceCase& row = GetParam();
    const TempFolder root;
    const std::u16string program = root.Child(u"プログラム");
    const std::u16string user = root.Child(u"ユーザー");
    // Only the program's folder is created. The user folder stays a mere path, as these cases
    // compare where the file would go and write nothing there.
    ASSERT_TRUE(platform::CreateFolders(program).ok());
    const std::u16string besideFile = SettingsPathIn(program);
    if (row.fileBeside) {
        test::WriteBytes(besideFile, test::NumberedFile());
    }
    // The mark is written empty, so its presence under that name is what counts, not its content.
    if (row.mark) {
        test::WriteBytes(program + platform::PathSeparator() + std::u16string(kInstalledMarkName),
                         "");
    }
    const std::u16string named = root.Child(u"別.txt");

    // The system-folder flag is the third value; u"" in second place means that the system names
    // no user folder.
    const std::u16string found =
        LocateSettingsFile(row.named ? std::optional(named) : std::nullopt,
                           {program, row.userFolder ? user : u"", row.systemFolder});

    const std::u16string expected = row.expected == Found::Beside ? besideFile
                                    : row.expected == Found::User ? SettingsPathIn(user)
                                                                  : named;
    EXPECT_EQ(found, expected);
}

// The flags are systemFolder, fileBeside, mark, userFolder and named. Two rows show the ranking:
// with a file beside the program, a system folder still gives Beside, but the mark gives User. A
// named file overrides both.
const PlaceCase kPlaces[] = {
    {"PortableFolder", false, false, false, true, false, Found::Beside},
    {"SystemFolderNewFile", true, false, false, true, false, Found::User},
    {"SystemFolderFilePresent", true, true, false, true, false, Found::Beside},
    {"SystemFolderWithoutUserFolder", true, false, false, false, false, Found::Beside},
    {"MarkOverAWritableFolder", false, false, true, true, false, Found::User},
    {"MarkOverAFileBeside", false, true, true, true, false, Found::User},
    {"MarkWithoutUserFolder", false, false, true, false, false, Found::Beside},
    {"NamedOverTheMark", false, true, true, true, true, Found::Named},
    {"NamedInASystemFolder", true, false, false, true, true, Found::Named},
};

INSTANTIATE_TEST_SUITE_P(Rule, SettingsPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& row) { return std::string(row.param.name); });

// Two levels are missing at first, so the parent has to be made as well. The second call finds
// everything in place and must still succeed, which lets callers skip a check for existence.
TEST(CreateFolders, MakesTheMissingFoldersAndAcceptsThoseThatExist) {
    const TempFolder root;
    const std::u16string deep = root.Child(u"設定") + platform::PathSeparator() + u"Brennik";
    ASSERT_TRUE(platform::CreateFolders(deep).ok());
    EXPECT_TRUE(std::filesystem::is_directory(platform::NativePath(deep)));
    EXPECT_TRUE(platform::CreateFolders(deep).ok());
}

// A regular file stands where a parent folder is needed, so nothing can be created below it. The
// check looks for a substring: the path of the file matches, and so does the longer path ending in
// "below".
TEST(CreateFolders, AFileInTheWayIsReportedWithTheFolder) {
    const TempFolder root;
    test::WriteBytes(root.Child(u"file"), "x");
    const Status made =
        platform::CreateFolders(root.Child(u"file") + platform::PathSeparator() + u"below");
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.message().find(root.Child(u"file")), std::u16string::npos) << "names a folder";
}

// Asks the system the tests run on, so a user folder must be available there. If the text held no
// separator, rfind would give npos, and adding 1 wraps to 0, so the whole text would be compared.
// Either capitalisation of the last part is accepted.
TEST(UserSettingsFolder, EndsInTheProgramsOwnFolder) {
    const std::u16string folder = platform::UserSettingsFolder();
    ASSERT_FALSE(folder.empty());
    const std::u16string last = folder.substr(folder.rfind(platform::PathSeparator()) + 1);
    EXPECT_TRUE(last == u"brennik" || last == u"Brennik") << platform::NativePath(folder).string();
}

}  // namespace
}  // namespace brennik
