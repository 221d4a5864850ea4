/*
 * Checks that converting text to a native path and back loses nothing, and that a converted name
 * reaches the real file.
 */
#include "platform/native_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace brennik {
namespace {

TEST(NativePath, TextsComeBackUnchanged) {
    // The emoji needs a surrogate pair in UTF-16; the empty text must stay empty.
    for (const std::u16string text : {u"設定.txt", u"C:/a b/ｱ①～.txt", u"memo\U0001F600", u""}) {
        EXPECT_EQ(platform::TextFromNativePath(platform::NativePath(text)), text);
    }
}

TEST(NativePath, ReachesAFileWithAJapaneseName) {
    const test::TempFolder folder;
    const std::u16string path = folder.Child(u"設定①.txt");
    test::WriteBytes(path, "x");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / platform::NativePath(u"設定①.txt")));
    EXPECT_EQ(test::ReadBytes(path), "x");
}

}  // namespace
}  // namespace brennik
