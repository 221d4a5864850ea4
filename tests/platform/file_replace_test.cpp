/*
 * Checks what replacing a file's contents leaves on disk and how failures are told. The tests work
 * in temporary folders, look at the returned status first, then at the bytes and the folder's
 * entry names, so a helper file left behind shows up as an extra name. Expected messages are built
 * by the platform's own text functions, so a change of wording needs no change here.
 */
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app_folder.h"
#include "platform/file_read.h"
#include "platform/file_texts.h"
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
    // The length is given because construction from the bare literal would stop at the embedded
    // zero byte. The 16 bytes are the 15 written ones and the literal's own closing zero.
    const std::string bytes("\"0\",\"\x82\xA0\",\"\"\r\n\0\xFF", 16);
    ASSERT_TRUE(platform::ReplaceFileContents(path, bytes, {}).ok());
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

TEST(ReplaceFileContents, ReplacesALongerFileAndLeavesNoTemporaryFile) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    // The old content is far longer than the new, so writing over it without cutting it off would
    // leave a tail of x.
    WriteBytes(path, std::string(10000, 'x'));
    ASSERT_TRUE(platform::ReplaceFileContents(path, "short\r\n", {}).ok());
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

TEST(ReplaceFileContents, FailsInAMissingFolderNamingTheFileAndTheFolder) {
    const test::TempFolder folder;
    const std::u16string missing = folder.Child(u"無い");
    const std::u16string path = missing + platform::PathSeparator() + std::u16string(u"設定.txt");
    const Status status = platform::ReplaceFileContents(path, "x", {});
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.kind(), ErrorKind::NotFound);
    EXPECT_EQ(status.message(), platform::FolderMissingText(path, missing));
    // The missing folder must not be created as a side effect either.
    EXPECT_TRUE(EntryNames(folder.text()).empty());
}

TEST(ReplaceFileContents, AFolderInThePlaceOfTheFileStaysAndNothingIsLeftBehind) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    std::filesystem::create_directory(platform::NativePath(path));
    WriteBytes(path + u"/inside.txt", "kept");
    const Status status = platform::ReplaceFileContents(path, "x", {});
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.kind(), ErrorKind::NotAFile);
    EXPECT_EQ(status.message(),
              platform::CannotWriteText(path, platform::FolderInPlaceOfFileText()));
    EXPECT_EQ(ReadBytes(path + u"/inside.txt"), "kept");
    EXPECT_EQ(EntryNames(folder.text()), std::vector<std::u16string>{u"設定.txt"});
}

// Reading a folder that has the settings file's name says so, in the same words everywhere.
TEST(ReadableFile, AFolderInThePlaceOfTheFileIsReportedAsAFolder) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定.txt");
    std::filesystem::create_directory(platform::NativePath(path));
    const Result<platform::ReadableFile> file = platform::ReadableFile::Open(path);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.status().kind(), ErrorKind::NotAFile);
    // Reading gives the bare reason, while the write test above expects the same reason wrapped by
    // CannotWriteText.
    EXPECT_EQ(file.status().message(), platform::FolderInPlaceOfFileText());
}

}  // namespace
}  // namespace brennik
