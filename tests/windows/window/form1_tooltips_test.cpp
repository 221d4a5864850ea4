// Tooltips of the Win32 window: one tooltip control, a slot's whole caption and its path, the
// stay-open box's, the mode button's and the discard area's names; a slot's follows it.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "started_panel.h"

namespace {

using brennik::test::CentreOf;
using brennik::test::ClientRectOf;
using brennik::test::SlotRecords;
using brennik::test::StartedPanel;

// A caption long enough to show that the tooltip carries all of it.
const std::u16string kLong = u"とても長い表示名のファイル 第三四半期 部門別 売上集計 最終版";

// Slots 3 and 9 are filled; slot 4 stays empty, both as the case without a tooltip text and as the
// target of the drag.
SlotRecords Records() {
    SlotRecords records;
    records[3] = {u"calc", u"C:\\Tools\\calc.exe"};
    records[9] = {kLong, u"C:\\資料 フォルダ\\long.xls"};
    return records;
}

// Copies unit by unit, which keeps the text intact because wchar_t on Windows is a UTF-16 unit
// too.
std::wstring Wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// The text the window's tooltip control holds for control; none when it has no tool.
std::optional<std::wstring> ToolTipOf(HWND toolTips, HWND window, HWND control) {
    std::wstring text(1024, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // The tooltip control finds a tool by the pair of hwnd and uId; the uId here is the control's
    // own handle.
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    if (SendMessageW(toolTips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) {
        return std::nullopt;
    }
    // The call above fills in the structure, so the pointer is aimed at the buffer again before
    // the text is fetched.
    tool.lpszText = text.data();
    SendMessageW(toolTips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    // Cuts the 1024 units at the terminator; otherwise the trailing nulls would make every
    // comparison with a literal fail.
    text.resize(wcslen(text.c_str()));
    return text;
}

TEST(Form1ToolTips, SlotsShowTheWholeCaptionAndThePathTheOthersTheirNames) {
    StartedPanel panel(Records());
    auto& form = panel.form();
    const HWND tips = form.ToolTips();
    ASSERT_NE(tips, nullptr);
    const HWND window = form.Window();
    EXPECT_EQ(ToolTipOf(tips, window, form.Command1(3)), L"calc\nC:\\Tools\\calc.exe");
    EXPECT_EQ(ToolTipOf(tips, window, form.Command1(9)),
              Wide(kLong) + L"\nC:\\資料 フォルダ\\long.xls");
    // An empty text means the tool exists with nothing to show, while Command3 below has no tool
    // at all.
    EXPECT_EQ(ToolTipOf(tips, window, form.Command1(4)), L"") << "an empty slot shows none";
    EXPECT_EQ(ToolTipOf(tips, window, form.Check1()), L"開いた後もパネルを閉じない");
    EXPECT_EQ(ToolTipOf(tips, window, form.Command2()), L"編集モード");
    EXPECT_EQ(ToolTipOf(tips, window, form.Label1()), L"削除エリア");
    EXPECT_EQ(ToolTipOf(tips, window, form.Command3()), std::nullopt) << "閉じる says it";
}

TEST(Form1ToolTips, ASlotsTooltipFollowsIt) {
    StartedPanel panel(Records());
    auto& form = panel.form();
    // The drag rearranges slots in edit mode, so the mode is switched on first.
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    panel.Pump();
    panel.Drag(CentreOf(ClientRectOf(form.Command1(3))), CentreOf(ClientRectOf(form.Command1(4))));
    const HWND tips = form.ToolTips();
    EXPECT_EQ(ToolTipOf(tips, form.Window(), form.Command1(4)), L"calc\nC:\\Tools\\calc.exe");
    EXPECT_EQ(ToolTipOf(tips, form.Window(), form.Command1(3)), L"");
}

}  // namespace
