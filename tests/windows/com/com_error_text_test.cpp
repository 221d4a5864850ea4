/*
 * Checks the Japanese text made for a failed COM call: the code as 0x and eight hexadecimal
 * digits, a colon, then the reason. A table covers codes that Windows or COM defines, and two
 * further tests cover what a server reports through an exception.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/windows/com_error_text.h"

namespace {

using brennik::platform::DescribeException;
using brennik::platform::DescribeHresult;

struct HresultCase {
    const char* name;
    HRESULT code;
    std::u16string text;
    friend void PrintTo(const HresultCase& c, std::ostream* out) { *out << c.name; }
};

class HresultText : public ::testing::TestWithParam<HresultCase> {};

TEST_P(HresultText, NamesCodeAndReason) {
    EXPECT_EQ(DescribeHresult(GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HresultText,
    ::testing::Values(
        HresultCase{"ClassNotRegistered", REGDB_E_CLASSNOTREG,
                    u"0x80040154: クラスが登録されていません"},
        HresultCase{"BadClassString", CO_E_CLASSSTRING, u"0x800401F3: クラス文字列が無効です"},
        HresultCase{"UnknownName", DISP_E_UNKNOWNNAME, u"0x80020006: 名前が見つかりません"},
        HresultCase{"CallRejected", RPC_E_CALL_REJECTED,
                    u"0x80010001: 呼び出し先が呼び出しを拒否しました（ビジー状態です）"},
        // Win32 codes take the Win32 wording, without its full stop.
        HresultCase{"Win32FileNotFound", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
                    u"0x80070002: ファイルが見つかりません"},
        HresultCase{"Win32AccessDenied", E_ACCESSDENIED, u"0x80070005: アクセスが拒否されました"}),
    [](const ::testing::TestParamInfo<HresultCase>& row) { return row.param.name; });

TEST(ExceptionText, TakesTheServersCodeAndDescription) {
    // The server's own code, 0x800A03EC, takes the place of DISP_E_EXCEPTION, and its description
    // loses the full stop at its end.
    EXPECT_EQ(DescribeException(DISP_E_EXCEPTION, static_cast<long>(0x800A03ECu),
                                u"ファイルが見つかりません。"),
              u"0x800A03EC: ファイルが見つかりません");
}

TEST(ExceptionText, FallsBackToTheCodeWithoutDescription) {
    // A server code of 0 means that none was given, so the text falls back to DISP_E_EXCEPTION
    // itself, 0x80020009.
    EXPECT_EQ(DescribeException(DISP_E_EXCEPTION, 0, u""),
              u"0x80020009: 呼び出し先で例外が発生しました");
    // With a code but no description, the wording is the one that belongs to the server's code.
    EXPECT_EQ(DescribeException(DISP_E_EXCEPTION, E_FAIL, u""),
              u"0x80004005: エラーを特定できません");
}

}  // namespace
