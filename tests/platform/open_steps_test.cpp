// The names of the steps of opening a target, as a failure message gives them: the Windows
// components on Windows, what the desktop's opener does on Linux.
#include "platform/open_steps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace brennik::platform {
namespace {

// One step with the name expected on each system; a build compares only its own column.
struct StepName {
    OpenStep step;
    std::u16string_view onWindows;
    std::u16string_view onLinux;
};

// Prints the step's number, which gtest shows as the parameter of a failing case. It has to stay
// in StepName's namespace, where gtest finds it by argument lookup.
void PrintTo(const StepName& row, std::ostream* out) {
    *out << static_cast<int>(row.step);
}

// Several steps share one Linux name, so these three texts stand in for the repeated ones.
constexpr std::u16string_view kOpener = u"デスクトップの既定のアプリで開く操作";
constexpr std::u16string_view kPreparing = u"開く準備";
constexpr std::u16string_view kShowing = u"ウィンドウの表示";

// A step is tested only if it has a row here, so a new OpenStep needs one too. ProgramStart reads
// the same on both systems, and ShellRun's Linux name covers two possible actions.
const StepName kNames[] = {
    {OpenStep::ExcelCreate, u"Excel の作成", kPreparing},
    {OpenStep::ExcelWorkbooks, u"Excel の Workbooks の取得", kPreparing},
    {OpenStep::ExcelOpen, u"Excel の Workbooks.Open の呼び出し", kOpener},
    {OpenStep::ExcelVisible, u"Excel の Visible の設定", kShowing},
    {OpenStep::WordCreate, u"Word の作成", kPreparing},
    {OpenStep::WordDocuments, u"Word の Documents の取得", kPreparing},
    {OpenStep::WordOpen, u"Word の Documents.Open の呼び出し", kOpener},
    {OpenStep::WordVisible, u"Word の Visible の設定", kShowing},
    {OpenStep::BrowserCreate, u"Internet Explorer の作成", kPreparing},
    {OpenStep::BrowserNavigate, u"Internet Explorer の Navigate の呼び出し", kOpener},
    {OpenStep::BrowserVisible, u"Internet Explorer の Visible の設定", kShowing},
    {OpenStep::ProgramStart, u"プログラムの起動", u"プログラムの起動"},
    {OpenStep::NotepadStart, u"メモ帳の起動", kOpener},
    {OpenStep::ShellCreate, u"WScript.Shell の作成", kPreparing},
    {OpenStep::ShellRun, u"関連付けられたプログラムで開く操作",
     u"プログラムの起動、またはデスクトップの既定のアプリで開く操作"},
};

class OpenStepNames : public ::testing::TestWithParam<StepName> {};

TEST_P(OpenStepNames, AreTheSystemsOwnWords) {
#ifdef _WIN32
    EXPECT_EQ(OpenStepName(GetParam().step), GetParam().onWindows);
#else
    EXPECT_EQ(OpenStepName(GetParam().step), GetParam().onLinux);
#endif
}

// Without a name generator the cases are numbered by row from 0, so case 0 is ExcelCreate and
// reordering the rows renumbers them.
INSTANTIATE_TEST_SUITE_P(Steps, OpenStepNames, ::testing::ValuesIn(kNames));

}  // namespace
}  // namespace brennik::platform
