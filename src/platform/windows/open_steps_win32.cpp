/*
 * Gives the Japanese wording for a step in opening something through Excel, Word, Internet
 * Explorer, the script shell, Notepad or another program. The texts are noun phrases without a
 * full stop, so they fit inside a longer message. The views point at string literals and stay
 * valid for the whole run.
 */
#include "platform/open_steps.h"

namespace brennik::platform {

std::u16string_view OpenStepName(OpenStep step) {
    switch (step) {
        case OpenStep::ExcelCreate:
            return u"Excel の作成";
        case OpenStep::ExcelWorkbooks:
            return u"Excel の Workbooks の取得";
        case OpenStep::ExcelOpen:
            return u"Excel の Workbooks.Open の呼び出し";
        case OpenStep::ExcelVisible:
            return u"Excel の Visible の設定";
        case OpenStep::WordCreate:
            return u"Word の作成";
        case OpenStep::WordDocuments:
            return u"Word の Documents の取得";
        case OpenStep::WordOpen:
            return u"Word の Documents.Open の呼び出し";
        case OpenStep::WordVisible:
            return u"Word の Visible の設定";
        case OpenStep::BrowserCreate:
            return u"Internet Explorer の作成";
        case OpenStep::BrowserNavigate:
            return u"Internet Explorer の Navigate の呼び出し";
        case OpenStep::BrowserVisible:
            return u"Internet Explorer の Visible の設定";
        case OpenStep::ProgramStart:
            return u"プログラムの起動";
        case OpenStep::NotepadStart:
            return u"メモ帳の起動";
        case OpenStep::ShellCreate:
            return u"WScript.Shell の作成";
        case OpenStep::ShellRun:
            return u"関連付けられたプログラムで開く操作";
        case OpenStep::AssociationOpen:
            return u"ファイルの種類に関連付けられたプログラムで開く操作";
    }
    // Reached only by a value without a case above. With no default case, a compiler that checks
    // switches can report a step that lacks its wording.
    return {};
}

}  // namespace brennik::platform
