// Tooltips of the Win32 window: one tooltip control, a slot's whole caption and its path, the
// stay-open box's, the mode button's and the discard area's names; a slot's follows it. A
// keyboard user sees a slot's tooltip when the focus reaches it by the keyboard, and on the
// context-menu key.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "started_panel.h"

namespace {

using brennik::test::CentreOf;
using brennik::test::ClientRectOf;
using brennik::test::KeyHeld;
using brennik::test::SlotRecords;
using brennik::test::StartedPanel;
using brennik::test::TextOf;

const std::u16string kLong = u"とても長い表示名のファイル 第三四半期 部門別 売上集計 最終版";

SlotRecords Records() {
    SlotRecords records;
    records[3] = {u"calc", u"C:\\Tools\\calc.exe"};
    records[9] = {kLong, u"C:\\資料 フォルダ\\long.xls"};
    return records;
}

std::wstring Wide(std::u16string_view text) {
    return {text.begin(), text.end()};
}

// The text the window's tooltip control holds for control; none when it has no tool.
std::optional<std::wstring> ToolTipOf(HWND toolTips, HWND window, HWND control) {
    std::wstring text(1024, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    if (SendMessageW(toolTips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) {
        return std::nullopt;
    }
    tool.lpszText = text.data();
    SendMessageW(toolTips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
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
    EXPECT_EQ(ToolTipOf(tips, window, form.Command1(4)), L"") << "an empty slot shows none";
    EXPECT_EQ(ToolTipOf(tips, window, form.Check1()), L"開いた後もパネルを閉じない");
    EXPECT_EQ(ToolTipOf(tips, window, form.Command2()), L"編集モード");
    EXPECT_EQ(ToolTipOf(tips, window, form.Label1()), L"削除エリア");
    EXPECT_EQ(ToolTipOf(tips, window, form.Command3()), std::nullopt) << "閉じる says it";
}

TEST(Form1ToolTips, ASlotsTooltipFollowsIt) {
    StartedPanel panel(Records());
    auto& form = panel.form();
    SendMessageW(form.Command2(), BM_CLICK, 0, 0);
    panel.Pump();
    panel.Drag(CentreOf(ClientRectOf(form.Command1(3))), CentreOf(ClientRectOf(form.Command1(4))));
    const HWND tips = form.ToolTips();
    EXPECT_EQ(ToolTipOf(tips, form.Window(), form.Command1(4)), L"calc\nC:\\Tools\\calc.exe");
    EXPECT_EQ(ToolTipOf(tips, form.Window(), form.Command1(3)), L"");
}

// A tooltip of the thread on the screen: its text and where it stands.
struct ShownTip {
    std::wstring text;
    RECT frame{};
};

// The tooltip of this thread that shows now; none when no tooltip is on the screen.
std::optional<ShownTip> TipOnTheScreen() {
    std::optional<ShownTip> shown;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window) && brennik::test::ClassOf(window) == TOOLTIPS_CLASSW) {
                ShownTip tip{TextOf(window), {}};
                GetWindowRect(window, &tip.frame);
                *reinterpret_cast<std::optional<ShownTip>*>(found) = tip;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// How the focus comes to a slot, from the slot before it in the tab order or above it.
enum class Arrival { Tab, ShiftTab, ArrowDown, MenuKey, ShiftF10, ContextMenu, Mouse };

struct KeyboardTipCase {
    const char* name;
    Arrival arrival;
    int slot;  // the slot the focus arrives on
    std::optional<std::wstring> shown;
};

void PrintTo(const KeyboardTipCase& row, std::ostream* out) {
    *out << row.name;
}

void Arrive(StartedPanel& panel, Arrival arrival, int slot) {
    auto& form = panel.form();
    switch (arrival) {
        case Arrival::Tab:
            SetFocus(form.Command1(slot - 1));
            panel.PressKey(VK_TAB);
            return;
        case Arrival::ShiftTab: {
            SetFocus(form.Command1(slot + 1));
            const KeyHeld shift(VK_SHIFT);
            panel.PressKey(VK_TAB);
            return;
        }
        case Arrival::ArrowDown:
            SetFocus(form.Command1(slot - 1));
            panel.PressKey(VK_DOWN);
            return;
        case Arrival::MenuKey:
            SetFocus(form.Command1(slot));
            panel.PressKey(VK_APPS);
            return;
        case Arrival::ShiftF10: {
            SetFocus(form.Command1(slot));
            const KeyHeld shift(VK_SHIFT);
            panel.PressSystemKey(VK_F10);
            return;
        }
        case Arrival::ContextMenu:
            // What Windows makes of the keys that ask for a context menu.
            SetFocus(form.Command1(slot));
            SendMessageW(form.Command1(slot), WM_CONTEXTMENU,
                         reinterpret_cast<WPARAM>(form.Command1(slot)), -1);
            panel.Pump();
            return;
        case Arrival::Mouse:
            // Pressed, and released outside the window: nothing opens.
            panel.Drag(CentreOf(ClientRectOf(form.Command1(slot))), {-20, -20});
            return;
    }
}

class KeyboardToolTip : public ::testing::TestWithParam<KeyboardTipCase> {};

// The slot's own tooltip, below it, as one under the pointer would stand.
TEST_P(KeyboardToolTip, ShowsTheSlotReachedByTheKeyboard) {
    StartedPanel panel(Records());
    auto& form = panel.form();
    const int slot = GetParam().slot;
    Arrive(panel, GetParam().arrival, slot);
    ASSERT_EQ(GetFocus(), form.Command1(slot));
    const std::optional<ShownTip> tip = TipOnTheScreen();
    ASSERT_EQ(tip.has_value(), GetParam().shown.has_value()) << (tip ? tip->text : L"");
    if (!tip) {
        return;
    }
    EXPECT_EQ(tip->text, *GetParam().shown);
    RECT button{};
    GetWindowRect(form.Command1(slot), &button);
    EXPECT_EQ(tip->frame.left, button.left);
    EXPECT_GE(tip->frame.top, button.bottom);
    EXPECT_LE(tip->frame.top, button.bottom + 4);
}

const std::wstring kCalc = L"calc\nC:\\Tools\\calc.exe";

INSTANTIATE_TEST_SUITE_P(
    Form1ToolTips, KeyboardToolTip,
    ::testing::Values(KeyboardTipCase{"Tab", Arrival::Tab, 3, kCalc},
                      KeyboardTipCase{"ShiftTab", Arrival::ShiftTab, 3, kCalc},
                      KeyboardTipCase{"Arrow", Arrival::ArrowDown, 9,
                                      Wide(kLong) + L"\nC:\\資料 フォルダ\\long.xls"},
                      KeyboardTipCase{"ArrowOntoAnEmptySlot", Arrival::ArrowDown, 4, std::nullopt},
                      KeyboardTipCase{"TabOntoAnEmptySlot", Arrival::Tab, 4, std::nullopt},
                      KeyboardTipCase{"MenuKey", Arrival::MenuKey, 3, kCalc},
                      KeyboardTipCase{"ShiftF10", Arrival::ShiftF10, 9,
                                      Wide(kLong) + L"\nC:\\資料 フォルダ\\long.xls"},
                      KeyboardTipCase{"ContextMenuFromTheKeyboard", Arrival::ContextMenu, 3, kCalc},
                      KeyboardTipCase{"MouseShowsNoneByTheKeyboardPath", Arrival::Mouse, 3,
                                      std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Emptied in edit mode while its tooltip shows, the slot shows none any more.
TEST(Form1ToolTips, AKeyboardTooltipFollowsItsSlot) {
    StartedPanel panel(Records());
    SendMessageW(panel.form().Command2(), BM_CLICK, 0, 0);
    Arrive(panel, Arrival::Tab, 3);
    ASSERT_TRUE(TipOnTheScreen().has_value());
    panel.PressKey(VK_DELETE);
    ASSERT_EQ(TextOf(panel.form().Command1(3)), L"");
    const std::optional<ShownTip> tip = TipOnTheScreen();
    EXPECT_FALSE(tip.has_value()) << tip->text;
}

// What takes a keyboard tooltip away again: the focus leaving its slot, the mouse.
struct TipLeavingCase {
    const char* name;
    void (*leave)(StartedPanel&);
};

void PrintTo(const TipLeavingCase& row, std::ostream* out) {
    *out << row.name;
}

class KeyboardToolTipLeaving : public ::testing::TestWithParam<TipLeavingCase> {};

TEST_P(KeyboardToolTipLeaving, HidesIt) {
    StartedPanel panel(Records());
    Arrive(panel, Arrival::Tab, 3);
    ASSERT_TRUE(TipOnTheScreen().has_value());
    GetParam().leave(panel);
    const std::optional<ShownTip> tip = TipOnTheScreen();
    EXPECT_FALSE(tip.has_value()) << tip->text;
}

INSTANTIATE_TEST_SUITE_P(
    Form1ToolTips, KeyboardToolTipLeaving,
    ::testing::Values(TipLeavingCase{"TabOntoAnEmptySlot",
                                     [](StartedPanel& panel) { panel.PressKey(VK_TAB); }},
                      TipLeavingCase{"FocusOnTheStayOpenBox",
                                     [](StartedPanel& panel) {
                                         SetFocus(panel.form().Check1());
                                         panel.Pump();
                                     }},
                      TipLeavingCase{"MousePressOnTheSlot",
                                     [](StartedPanel& panel) {
                                         const RECT slot = ClientRectOf(panel.form().Command1(3));
                                         panel.Drag(CentreOf(slot), {-20, -20});
                                     }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
