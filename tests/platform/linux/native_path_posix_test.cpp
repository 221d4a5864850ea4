/*
 * Checks that a Linux path becomes UTF-16 text and comes back unchanged, even where its bytes are
 * not UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/native_path.h"

namespace brennik {
namespace {

TEST(NativePathPosix, BytesThatAreNotUtf8ComeBackAsTheSameBytes) {
    const std::filesystem::path native(std::string("/tmp/\x90\x9D\x92\xE8\xFF.txt"));
    const std::u16string text = platform::TextFromNativePath(native);
    // Each stray byte becomes a lone low surrogate, 0xDC00 plus the byte: 0x90 gives 0xDC90.
    EXPECT_EQ(text, u"/tmp/\xDC90\xDC9D\xDC92\xDCE8\xDCFF.txt");
    EXPECT_EQ(platform::NativePath(text), native);
}

TEST(NativePathPosix, TextsBecomeUtf8) {
    EXPECT_EQ(platform::NativePath(u"設定.txt").native(), "\xE8\xA8\xAD\xE5\xAE\x9A.txt");
    EXPECT_EQ(platform::NativePath(u"\U0001F600").native(), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace brennik
