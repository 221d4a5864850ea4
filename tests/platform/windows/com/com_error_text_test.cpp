/*
 * Checks the wording that turns COM error codes and server exceptions into the reason shown to the
 * user. A table of codes goes through DescribeHresult, and two tests give DescribeException a
 * code, an inner code and a description. The texts come without a closing full stop, since the
 * launcher puts them inside a sentence of its own.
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

// Carries no state; the rows of the table below are its parameters.
class HresultText : public ::testing::TestWithParam<HresultCase> {};

// The reason in words; the code only where no text is known.
TEST_P(HresultText, SaysTheReason) {
    EXPECT_EQ(DescribeHresult(GetParam().code), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HresultText,
    ::testing::Values(HresultCase{"ClassNotRegistered", REGDB_E_CLASSNOTREG,
                                  u"クラスが登録されていません"},
                      HresultCase{"BadClassString", CO_E_CLASSSTRING, u"クラス文字列が無効です"},
                      HresultCase{"UnknownName", DISP_E_UNKNOWNNAME, u"名前が見つかりません"},
                      HresultCase{"CallRejected", RPC_E_CALL_REJECTED,
                                  u"呼び出し先が呼び出しを拒否しました（ビジー状態です）"},
                      // Win32 codes take the Win32 wording, without its full stop.
                      HresultCase{"Win32FileNotFound", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
                                  u"ファイルが見つかりません"},
                      HresultCase{"Win32AccessDenied", E_ACCESSDENIED, u"アクセスが拒否されました"},
                      // The system's text of this code has an insert ("%1 は...").
                      HresultCase{"Win32NoProgram", HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT),
                                  u"有効な Windows のプログラムではありません"},
                      HresultCase{"CodeWithoutText", static_cast<HRESULT>(0x8004BEEFu),
                                  u"不明なエラーです（エラー番号 0x8004BEEF）"}),
    [](const ::testing::TestParamInfo<HresultCase>& row) { return row.param.name; });

// The description wins over both codes, and its closing 。 is dropped.
TEST(ExceptionText, TakesTheServersDescription) {
    EXPECT_EQ(DescribeException(DISP_E_EXCEPTION, static_cast<long>(0x800A03ECu),
                                u"ファイルが見つかりません。"),
              u"ファイルが見つかりません");
}

TEST(ExceptionText, FallsBackToTheCodesReasonWithoutDescription) {
    // Without a description the inner code decides. When that is 0 there is nothing to describe,
    // so the reason is that of the outer code, DISP_E_EXCEPTION.
    EXPECT_EQ(DescribeException(DISP_E_EXCEPTION, 0, u""), u"呼び出し先で例外が発生しました");
    // An inner code that is set takes precedence: the text is E_FAIL's, not the exception's.
    EXPECT_EQ(DescribeException(DISP_E_EXCEPTION, E_FAIL, u""), u"エラーを特定できません");
}

}  // namespace
