// The settings-location rule with the folders given, on every system; the Linux and Windows
// tests run a program copied into folders of their own for the rest.
#include "settings_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app_folder.h"
#include "native_path.h"
#include "slots.h"
#include "support/temp_folder.h"
#include "user_folders.h"

namespace brennik {
namespace {

using test::TempFolder;

TEST(LocateSettingsFile, AFolderThatCannotBeWrittenSendsTheFileToTheUserFolder) {
    const TempFolder root;
    const std::u16string missing = root.Child(u"no such folder");
    EXPECT_FALSE(FolderIsWritable(missing));
    EXPECT_EQ(LocateSettingsFile(std::nullopt, missing, root.Child(u"user")),
              SettingsPathIn(root.Child(u"user")));
}

TEST(LocateSettingsFile, WithoutAUserFolderTheFileStaysBesideTheProgram) {
    const TempFolder root;
    const std::u16string missing = root.Child(u"no such folder");
    EXPECT_EQ(LocateSettingsFile(std::nullopt, missing, u""), SettingsPathIn(missing));
}

TEST(LocateSettingsFile, AWritableFolderKeepsTheFileBesideTheProgramAndIsLeftAsItWas) {
    const TempFolder root;
    EXPECT_TRUE(FolderIsWritable(root.text()));
    EXPECT_EQ(LocateSettingsFile(std::nullopt, root.text(), root.Child(u"user")),
              SettingsPathIn(root.text()));
    EXPECT_TRUE(test::EntryNames(root.text()).empty()) << "looking created something";
}

TEST(LocateSettingsFile, ANamedFileIsUsedAsItStandsAndMadeAbsolute) {
    const TempFolder root;
    const std::u16string named = root.Child(u"パネル 2.txt");
    EXPECT_EQ(LocateSettingsFile(named, root.text(), root.Child(u"user")), named);
    EXPECT_EQ(LocateSettingsFile(std::u16string(u"mine.txt")),
              TextFromNativePath(std::filesystem::absolute("mine.txt")));
}

TEST(CreateFolders, MakesTheMissingFoldersAndAcceptsThoseThatExist) {
    const TempFolder root;
    const std::u16string deep = root.Child(u"設定") + PathSeparator() + u"Brennik";
    ASSERT_TRUE(CreateFolders(deep).ok());
    EXPECT_TRUE(std::filesystem::is_directory(NativePath(deep)));
    EXPECT_TRUE(CreateFolders(deep).ok());
}

TEST(CreateFolders, AFileInTheWayIsReportedWithTheFolder) {
    const TempFolder root;
    test::WriteBytes(root.Child(u"file"), "x");
    const Status made = CreateFolders(root.Child(u"file") + PathSeparator() + u"below");
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.message().find(root.Child(u"file")), std::u16string::npos) << "names a folder";
}

TEST(UserSettingsFolder, EndsInTheProgramsOwnFolder) {
    const std::u16string folder = UserSettingsFolder();
    ASSERT_FALSE(folder.empty());
    const std::u16string last = folder.substr(folder.rfind(PathSeparator()) + 1);
    EXPECT_TRUE(last == u"brennik" || last == u"Brennik") << NativePath(folder).string();
}

}  // namespace
}  // namespace brennik
