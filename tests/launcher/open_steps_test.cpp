// What the user reads when a step of opening a target fails: the step in the words of the
// system the panel runs on, the Windows components by name on Windows, what the desktop's
// opener does on Linux.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "launcher/launch_slot.h"
#include "support/recording_automation.h"

namespace brennik::test {
namespace {

constexpr char16_t kReason[] = u"サーバーが応答しません。";
// The reason as the one sentence of the message holds it, without its full stop.
constexpr char16_t kReasonInTheSentence[] = u"サーバーが応答しません";

struct StepWords {
    const char* name;
    std::u16string path;
    // The position of the call that fails.
    std::size_t failAt;
    std::u16string_view onWindows;
    std::u16string_view onLinux;
    // A component that is not installed; empty: every component is there.
    std::u16string missing{};
};

void PrintTo(const StepWords& row, std::ostream* out) {
    *out << row.name;
}

constexpr std::u16string_view kOpener = u"デスクトップの既定のアプリで開く操作";
constexpr std::u16string_view kPreparing = u"開く準備";
constexpr std::u16string_view kShowing = u"ウィンドウの表示";

const std::u16string kBook = u"予算.xls";
const std::u16string kLetter = u"手紙.doc";
const std::u16string kPage = u"index.html";
const std::u16string kOther = u"報告.pdf";

const StepWords kSteps[] = {
    {"ExcelCreate", kBook, 2, u"Excel の作成", kPreparing},
    {"ExcelWorkbooks", kBook, 3, u"Excel の Workbooks の取得", kPreparing},
    {"ExcelOpen", kBook, 4, u"Excel の Workbooks.Open の呼び出し", kOpener},
    {"ExcelVisible", kBook, 7, u"Excel の Visible の設定", kShowing},
    {"WordCreate", kLetter, 0, u"Word の作成", kPreparing},
    {"WordDocuments", kLetter, 1, u"Word の Documents の取得", kPreparing},
    {"WordOpen", kLetter, 2, u"Word の Documents.Open の呼び出し", kOpener},
    {"WordVisible", kLetter, 4, u"Word の Visible の設定", kShowing},
    {"BrowserCreate", kPage, 0, u"Internet Explorer の作成", kPreparing},
    {"BrowserNavigate", kPage, 1, u"Internet Explorer の Navigate の呼び出し", kOpener},
    {"BrowserVisible", kPage, 2, u"Internet Explorer の Visible の設定", kShowing},
    {"ProgramStart", u"tool.exe", 0, u"プログラムの起動", u"プログラムの起動"},
    {"NotepadStart", u"memo.txt", 0, u"メモ帳の起動", kOpener},
    {"ShellCreate", kOther, 0, u"WScript.Shell の作成", kPreparing},
    {"ShellRun", kOther, 1, u"関連付けられたプログラムで開く操作",
     u"プログラムの起動、またはデスクトップの既定のアプリで開く操作"},
    {"AssociationOpen", kLetter, 1, u"ファイルの種類に関連付けられたプログラムで開く操作", kOpener,
     u"Word.Application"},
};

class FailedStepMessage : public ::testing::TestWithParam<StepWords> {};

TEST_P(FailedStepMessage, NamesTheStepInTheSystemsOwnWords) {
    const StepWords& row = GetParam();
    RecordingAutomationClient client;
    client.FailCall(row.failAt, kReason);
    if (!row.missing.empty()) {
        client.FailName(row.missing, u"クラスが登録されていません。", ErrorKind::NotInstalled);
    }

    const Status opened = LaunchSlot(row.path, client);

#ifdef _WIN32
    const std::u16string_view words = row.onWindows;
#else
    const std::u16string_view words = row.onLinux;
#endif
    EXPECT_EQ(opened.message(), u"「" + row.path + u"」を開けませんでした（" +
                                    std::u16string(words) + u": " + kReasonInTheSentence + u"）。");
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedStepMessage, ::testing::ValuesIn(kSteps),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
