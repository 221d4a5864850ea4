/*
 * Checks the text DescribeWin32Error gives for Windows error codes. Each code in the table must
 * come back as one exact Japanese sentence, and a code without a sentence of its own must still
 * have its number in the text.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/windows/win32_error_text.h"

namespace {

using brennik::platform::DescribeWin32Error;

struct ReasonCase {
    const char* name;
    unsigned long code;
    std::u16string reason;
    // GoogleTest finds this by argument-dependent lookup, so a failing row is printed by its name
    // and not as the raw bytes of the struct.
    friend void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }
};

class Win32ReasonText : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(Win32ReasonText, IsJapanese) {
    EXPECT_EQ(DescribeWin32Error(GetParam().code), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Win32ReasonText,
    ::testing::Values(
        ReasonCase{"FileNotFound", ERROR_FILE_NOT_FOUND, u"ファイルが見つかりません。"},
        ReasonCase{"PathNotFound", ERROR_PATH_NOT_FOUND, u"フォルダーが見つかりません。"},
        ReasonCase{"AccessDenied", ERROR_ACCESS_DENIED, u"アクセスが拒否されました。"},
        ReasonCase{"SharingViolation", ERROR_SHARING_VIOLATION,
                   u"ファイルはほかのプログラムが使用中です。"},
        ReasonCase{"DiskFull", ERROR_DISK_FULL, u"ディスクの空き領域が足りません。"},
        ReasonCase{"HandleDiskFull", ERROR_HANDLE_DISK_FULL, u"ディスクの空き領域が足りません。"},
        ReasonCase{"WriteProtect", ERROR_WRITE_PROTECT, u"ディスクは書き込み禁止です。"}),
    [](const ::testing::TestParamInfo<ReasonCase>& row) { return row.param.name; });

TEST(Win32ReasonTextOther, NamesTheCodeOfAnUnmappedError) {
    // ERROR_CRC is 23, hence the number looked for; the words around it are left open.
    const std::u16string text = DescribeWin32Error(ERROR_CRC);
    EXPECT_NE(text.find(u"（エラー番号 23）"), std::u16string::npos);
}

}  // namespace
