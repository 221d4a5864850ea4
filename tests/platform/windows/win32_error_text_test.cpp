#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text/ascii_text.h"
#include "platform/windows/win32_error_text.h"

namespace {

using brennik::platform::DescribeWin32Error;

struct ReasonCase {
    const char* name;
    unsigned long code;
    std::u16string reason;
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
        ReasonCase{"WriteProtect", ERROR_WRITE_PROTECT, u"ディスクは書き込み禁止です。"},
        // The system's texts of these have inserts ("%1 は...") or none in Japanese.
        ReasonCase{"NoProgram", ERROR_BAD_EXE_FORMAT,
                   u"有効な Windows のプログラムではありません。"},
        ReasonCase{"NoAssociation", ERROR_NO_ASSOCIATION,
                   u"この種類のファイルを開くプログラムが決められていません。"},
        ReasonCase{"ShareNotThere", ERROR_BAD_NET_NAME,
                   u"ネットワーク上の共有フォルダーが見つかりません。"},
        // What Wine answers for a share it cannot reach.
        ReasonCase{"ShareNotThereUnderWine", ERROR_BAD_DEV_TYPE,
                   u"ネットワーク上の共有フォルダーが見つかりません。"}),
    [](const ::testing::TestParamInfo<ReasonCase>& row) { return row.param.name; });

// A code of our own list's is said in the system's words where it has Japanese ones, its
// number only where it has none; an insert ("%1") never shows.
TEST(Win32ReasonTextOther, AnUnmappedErrorInTheSystemsWordsOrByItsNumber) {
    const unsigned long codes[] = {ERROR_CRC, ERROR_INVALID_FUNCTION, 1392};
    for (const unsigned long code : codes) {
        const std::u16string text = DescribeWin32Error(code);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find(u"%1"), std::u16string::npos) << code;
        if (text.find(u"エラー番号") != std::u16string::npos) {
            EXPECT_NE(text.find(u"（エラー番号 " + brennik::platform::DecimalText(code) + u"）"),
                      std::u16string::npos);
        }
    }
    EXPECT_EQ(DescribeWin32Error(0xDEADBEu),
              u"システムエラーが発生しました（エラー番号 14593470）。");
}

}  // namespace
