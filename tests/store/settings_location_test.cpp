// The settings-location rule with the folders given, on every system; the Linux and Windows
// tests run a program copied into folders of their own for the rest.
#include "store/settings_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app_folder.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "store/slots.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using test::TempFolder;

TEST(LocateSettingsFile, AFolderThatCannotBeWrittenSendsTheFileToTheUserFolder) {
    const TempFolder root;
    const std::u16string missing = root.Child(u"no such folder");
    EXPECT_FALSE(platform::FolderIsWritable(missing));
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
    EXPECT_TRUE(platform::FolderIsWritable(root.text()));
    EXPECT_EQ(LocateSettingsFile(std::nullopt, root.text(), root.Child(u"user")),
              SettingsPathIn(root.text()));
    EXPECT_TRUE(test::EntryNames(root.text()).empty()) << "looking created something";
}

TEST(LocateSettingsFile, ANamedFileIsUsedAsItStandsAndMadeAbsolute) {
    const TempFolder root;
    const std::u16string named = root.Child(u"パネル 2.txt");
    EXPECT_EQ(LocateSettingsFile(named, root.text(), root.Child(u"user")), named);
    EXPECT_EQ(LocateSettingsFile(std::u16string(u"mine.txt")),
              platform::TextFromNativePath(std::filesystem::absolute("mine.txt")));
}

TEST(CreateFolders, MakesTheMissingFoldersAndAcceptsThoseThatExist) {
    const TempFolder root;
    const std::u16string deep = root.Child(u"設定") + platform::PathSeparator() + u"Brennik";
    ASSERT_TRUE(platform::CreateFolders(deep).ok());
    EXPECT_TRUE(std::filesystem::is_directory(platform::NativePath(deep)));
    EXPECT_TRUE(platform::CreateFolders(deep).ok());
}

TEST(CreateFolders, AFileInTheWayIsReportedWithTheFolder) {
    const TempFolder root;
    test::WriteBytes(root.Child(u"file"), "x");
    const Status made =
        platform::CreateFolders(root.Child(u"file") + platform::PathSeparator() + u"below");
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.message().find(root.Child(u"file")), std::u16string::npos) << "names a folder";
}

TEST(UserSettingsFolder, EndsInTheProgramsOwnFolder) {
    const std::u16string folder = platform::UserSettingsFolder();
    ASSERT_FALSE(folder.empty());
    const std::u16string last = folder.substr(folder.rfind(platform::PathSeparator()) + 1);
    EXPECT_TRUE(last == u"brennik" || last == u"Brennik") << platform::NativePath(folder).string();
}

}  // namespace
}  // namespace brennik
