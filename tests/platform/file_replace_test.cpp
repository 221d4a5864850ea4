#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/native_path.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

using test::EntryNames;
using test::ReadBytes;
using test::WriteBytes;

TEST(ReplaceFileContents, CreatesAMissingFileWithExactlyTheBytes) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    const std::string bytes("\"0\",\"\x82\xA0\",\"\"\r\n\0\xFF", 16);
    ASSERT_TRUE(platform::ReplaceFileContents(path, bytes).ok());
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

TEST(ReplaceFileContents, ReplacesALongerFileAndLeavesNoTemporaryFile) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    WriteBytes(path, std::string(10000, 'x'));
    ASSERT_TRUE(platform::ReplaceFileContents(path, "short\r\n").ok());
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

TEST(ReplaceFileContents, FailsInAMissingFolderNamingTheFile) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"無い") + u"/設定.txt";
    const Status status = platform::ReplaceFileContents(path, "x");
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(path), std::u16string::npos);
    EXPECT_TRUE(EntryNames(folder.text()).empty());
}

TEST(ReplaceFileContents, AFolderInThePlaceOfTheFileStaysAndNothingIsLeftBehind) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    std::filesystem::create_directory(platform::NativePath(path));
    WriteBytes(path + u"/inside.txt", "kept");
    const Status status = platform::ReplaceFileContents(path, "x");
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(path), std::u16string::npos);
    EXPECT_EQ(ReadBytes(path + u"/inside.txt"), "kept");
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

}  // namespace
}  // namespace brennik
