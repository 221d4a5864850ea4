#include "platform/open_steps.h"

namespace brennik::platform {

// Linux has no Excel, Word, Internet Explorer, Notepad or script host: whatever would open a
// file hands it to the desktop's opener (xdg-open), and the rest only stands in for them.
std::u16string_view OpenStepName(OpenStep step) {
    switch (step) {
        case OpenStep::ExcelCreate:
        case OpenStep::ExcelWorkbooks:
        case OpenStep::WordCreate:
        case OpenStep::WordDocuments:
        case OpenStep::BrowserCreate:
        case OpenStep::ShellCreate:
            return u"開く準備";
        case OpenStep::ExcelOpen:
        case OpenStep::WordOpen:
        case OpenStep::BrowserNavigate:
        case OpenStep::NotepadStart:
        case OpenStep::AssociationOpen:
            return u"デスクトップの既定のアプリで開く操作";
        case OpenStep::ExcelVisible:
        case OpenStep::WordVisible:
        case OpenStep::BrowserVisible:
            return u"ウィンドウの表示";
        case OpenStep::ProgramStart:
            return u"プログラムの起動";
        case OpenStep::ShellRun:
            return u"プログラムの起動、またはデスクトップの既定のアプリで開く操作";
    }
    return {};
}

}  // namespace brennik::platform
