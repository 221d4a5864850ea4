#include "platform/windows/com_error_text.h"

#include <windows.h>

#include <cstdio>

#include "platform/windows/win32_error_text.h"

namespace brennik::platform {
namespace {

// Our own wording for the codes automation commonly fails with, so the reason reads in
// Japanese whatever the language of the installed Windows.
const char16_t* KnownReason(HRESULT hresult) {
    switch (hresult) {
        case REGDB_E_CLASSNOTREG:
            return u"クラスが登録されていません";
        case CO_E_CLASSSTRING:
            return u"クラス文字列が無効です";
        case CO_E_APPNOTFOUND:
            return u"アプリケーションが見つかりません";
        case CO_E_SERVER_EXEC_FAILURE:
            return u"サーバーを実行できませんでした";
        case CO_E_NOTINITIALIZED:
            return u"COM が初期化されていません";
        case E_NOINTERFACE:
            return u"インターフェイスがサポートされていません";
        case E_NOTIMPL:
            return u"実装されていません";
        case E_FAIL:
            return u"エラーを特定できません";
        case E_UNEXPECTED:
            return u"予期しないエラーです";
        case RPC_E_CALL_REJECTED:
            return u"呼び出し先が呼び出しを拒否しました（ビジー状態です）";
        case RPC_E_SERVERCALL_RETRYLATER:
            return u"呼び出し先がビジー状態です";
        case RPC_E_DISCONNECTED:
            return u"オブジェクトがクライアントから切断されました";
        case RPC_E_SERVERFAULT:
            return u"サーバーで例外が発生しました";
        case RPC_E_WRONG_THREAD:
            return u"別のスレッドのオブジェクトが呼び出されました";
        case DISP_E_UNKNOWNNAME:
            return u"名前が見つかりません";
        case DISP_E_MEMBERNOTFOUND:
            return u"メンバーが見つかりません";
        case DISP_E_TYPEMISMATCH:
            return u"型が一致しません";
        case DISP_E_BADPARAMCOUNT:
            return u"引数の数が正しくありません";
        case DISP_E_PARAMNOTOPTIONAL:
            return u"省略できない引数が省略されました";
        case DISP_E_NONAMEDARGS:
            return u"名前付き引数はサポートされていません";
        case DISP_E_BADVARTYPE:
            return u"引数の型が正しくありません";
        case DISP_E_OVERFLOW:
            return u"値が範囲を超えています";
        case DISP_E_EXCEPTION:
            return u"呼び出し先で例外が発生しました";
        default:
            return nullptr;
    }
}

// The format gives two characters of prefix and eight zero-padded digits, so the string is ten
// characters long, as in 0x80040154. They are all ASCII, so each char can be widened to a char16_t
// as it is.
std::u16string Hexadecimal(unsigned long value) {
    char digits[16] = {};
    std::snprintf(digits, sizeof digits, "0x%08lX", value);
    return std::u16string(digits, digits + 10);
}

// A reason without the full stop of a sentence: it stands inside the message.
std::u16string WithoutFullStop(std::u16string text) {
    while (!text.empty() && (text.back() == u'。' || text.back() == u'.' || text.back() == u' ')) {
        text.pop_back();
    }
    return text;
}

std::u16string Reason(HRESULT hresult) {
    if (const char16_t* known = KnownReason(hresult)) {
        return known;
    }
    if (HRESULT_FACILITY(hresult) == FACILITY_WIN32) {
        const auto code = static_cast<unsigned long>(HRESULT_CODE(hresult));
        return WithoutFullStop(DescribeWin32Error(code));
    }
    std::u16string text = WithoutFullStop(SystemMessageText(static_cast<unsigned long>(hresult)));
    if (text.empty()) {
        return u"不明なエラーです（エラー番号 " + Hexadecimal(static_cast<unsigned long>(hresult)) +
               u"）";
    }
    return text;
}

}  // namespace

std::u16string DescribeHresult(long hresult) {
    return Reason(hresult);
}

std::u16string DescribeException(long hresult, long serverCode, std::u16string_view description) {
    const long code = serverCode != 0 ? serverCode : hresult;
    if (description.empty()) {
        return DescribeHresult(code);
    }
    return WithoutFullStop(std::u16string(description));
}

}  // namespace brennik::platform
